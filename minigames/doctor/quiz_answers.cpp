/*
 * Sets out quiz answers by drawing without repeats, numbers for the labels and places for the
 * objects.
 */
#include "minigames/doctor/quiz_answers.h"

#include <algorithm>

#include "framework/take_random.h"

void fillAnswerLabels(zb::Random& random, std::vector<int>& pool, int lo, int hi, int answer,
                      const std::vector<zb::Weak<zb::Label>>& labels,
                      const std::function<std::string(int)>& show) {
    pool.clear();
    for (int n = lo; n <= hi; ++n)
        if (n != answer) pool.push_back(n);
    // Label 0 draws a wrong number as well and is overwritten with the answer below. Four labels
    // over 1 to 10 therefore use four of the nine wrong numbers; if the pool runs out, the labels
    // left keep their text.
    for (auto& label : labels) {
        int n = 0;
        if (!takeRandom(random, pool, n)) break;
        if (auto* l = label.get()) l->setText(show(n));
    }
    if (!labels.empty())
        if (auto* l = labels[0].get()) l->setText(show(answer));
}

void shuffleAnswerObjects(zb::Random& random, const std::vector<zb::Weak<zb::Object>>& objects,
                          std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition) {
    positionsList.clear();
    for (auto& o : objects)
        if (o) positionsList.push_back(o->worldPosition());
    std::vector<zb::Vec3> left = positionsList;
    newObjectPosition.assign(left.size(), {});
    for (size_t i = 0; i < newObjectPosition.size(); ++i) takeRandom(random, left, newObjectPosition[i]);
    // k counts live objects only, just as positionsList was filled, so an empty reference does not
    // shift the places of those after it.
    size_t k = 0;
    for (auto& o : objects)
        if (o) o->setWorldPosition(newObjectPosition[k++]);
}
