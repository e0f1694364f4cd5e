/*
 * Puts the answer and differing wrong numbers on a set of labels, then deals the buttons' own
 * positions out among them at random. Both steps draw through takeRandom, which removes what it
 * draws, so no list entry is handed out twice.
 */
#include "minigames/fairground/number_answers.h"

#include <algorithm>

#include "framework/take_random.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void chooseAnswerNumbers(zb::Random& random, int winningNumber, std::vector<int>& oneToTenList,
                         const std::vector<zb::Weak<zb::Label>>& numberLabels) {
    oneToTenList.clear();
    for (int n = 1; n <= kHighestAnswer; ++n)
        if (n != winningNumber) oneToTenList.push_back(n);
    // Label 0 uses up a draw too, although it shows winningNumber. An answer from 1 to 10 leaves
    // nine numbers, so a tenth label would keep its old text.
    for (size_t i = 0; i < numberLabels.size(); ++i) {
        int n = 0;
        if (!takeRandom(random, oneToTenList, n)) break;
        if (auto* l = numberLabels[i].get()) l->setText(std::to_string(i == 0 ? winningNumber : n));
    }
}

bool shuffleAnswerPlaces(zb::Engine& engine, const std::vector<zb::Weak<zb::Object>>& numberObjects,
                         std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition) {
    positionsList.clear();
    for (auto& o : numberObjects) {
        if (!o) {
            engine.log().error("answer shuffle: a number button is missing; the buttons stay in place");
            return false;
        }
        positionsList.push_back(o->worldPosition());
    }
    if (newObjectPosition.size() < numberObjects.size()) {
        engine.log().error("answer shuffle: newObjectPosition has fewer entries than there are buttons");
        return false;
    }
    for (size_t i = 0; i < numberObjects.size(); ++i) {
        zb::Vec3 p;
        // The result needs no check: positionsList holds exactly one place per button here.
        takeRandom(engine.random(), positionsList, p);
        newObjectPosition[i] = p;
    }
    for (size_t i = 0; i < numberObjects.size(); ++i) numberObjects[i]->setWorldPosition(newObjectPosition[i]);
    return true;
}
