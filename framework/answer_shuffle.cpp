/*
 * Fills quiz labels with one right answer and distinct wrong ones, and deals objects each other's
 * places at random. Both work by drawing from a list that shrinks with each draw, which is what
 * rules out repeats.
 */
#include "framework/answer_shuffle.h"

#include "framework/take_random.h"

void fillAnswerLabels(zb::Random& random, int answer, int lo, int hi, std::vector<int>& pool,
                      const std::vector<zb::Weak<zb::Label>>& labels, const std::function<std::string(int)>& show) {
    pool.clear();
    // With lo 1, hi 5 and answer 3 the pool is 1, 2, 4, 5.
    for (int n = lo; n <= hi; ++n)
        if (n != answer) pool.push_back(n);
    for (size_t i = 0; i < labels.size(); ++i) {
        int n = 0;  // label 0 draws too (and shows the answer), so a seed deals the same numbers
        // An empty pool ends the dealing, except at label 0, which must show the answer even when
        // the range holds no other number.
        if (!takeRandom(random, pool, n) && i > 0) break;
        if (auto* l = labels[i].get()) l->setText(show(i == 0 ? answer : n));
    }
}

bool dealPlaces(zb::Engine& e, const std::string& who, const std::vector<zb::Weak<zb::Object>>& objects,
                std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition) {
    const size_t n = objects.size();
    // Both checks come before the first write, so a failed call leaves the two lists as they were.
    if (newObjectPosition.size() < n) {
        e.log().error(who + ": newObjectPosition has " + std::to_string(newObjectPosition.size()) + " entries for " +
                      std::to_string(n) + " objects; nothing moved");
        return false;
    }
    for (size_t i = 0; i < n; ++i)
        if (!objects[i]) {
            e.log().error(who + ": object " + std::to_string(i) + " to move no longer exists; nothing moved");
            return false;
        }
    positionsList.clear();
    for (auto& o : objects) positionsList.push_back(o->worldPosition());
    for (size_t i = 0; i < n; ++i) takeRandom(e.random(), positionsList, newObjectPosition[i]);
    return true;
}

bool shufflePlaces(zb::Engine& e, const std::string& who, const std::vector<zb::Weak<zb::Object>>& objects,
                   std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition) {
    if (!dealPlaces(e, who, objects, positionsList, newObjectPosition)) return false;
    // Every position was read before this first move, so no object can pick up a place already
    // changed.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->setWorldPosition(newObjectPosition[i]);
    return true;
}
