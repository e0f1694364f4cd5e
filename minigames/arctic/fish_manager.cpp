/*
 * Sets up a fish-counting quiz and handles its answers. The number drawn at the start decides how
 * many fish are shown, what the labels are filled from and which number line is spoken after a
 * right press, so it has to be drawn before the other steps.
 */
#include "minigames/arctic/fish_manager.h"

#include <string>

#include "framework/answer_shuffle.h"
#include "platform/core/object.h"

void Fish_Manager::bind(zb::Binder<Fish_Manager>& b) {
    b.field("fishObjects", &Fish_Manager::fishObjects);
    b.field("numberOfFishInBowl", &Fish_Manager::numberOfFishInBowl);
    b.field("oneToTenList", &Fish_Manager::oneToTenList);
    b.field("numberLabels", &Fish_Manager::numberLabels);
    b.field("numberObjects", &Fish_Manager::numberObjects);
    b.field("positionsList", &Fish_Manager::positionsList);
    b.field("newObjectPosition", &Fish_Manager::newObjectPosition);
    b.field("narration", &Fish_Manager::narration);
    b.op("CorrectAnswerPressed", &Fish_Manager::CorrectAnswerPressed);
    b.op("WrongAnswerPressed", &Fish_Manager::WrongAnswerPressed);
    b.op("RandomizeObjectPositions", &Fish_Manager::RandomizeObjectPositions);
}

void Fish_Manager::started() {
    hint().answerButton("CorrectAnswerPressed");
    // The upper end of range is excluded, so the + 1 is what lets kMost itself be drawn.
    numberOfFishInBowl = engine().random().range(kFewest, kMost + 1);
    feedback().asking(std::to_string(numberOfFishInBowl));
    if (fishObjects.size() < static_cast<size_t>(numberOfFishInBowl))
        engine().log().error("Fish_Manager: " + std::to_string(fishObjects.size()) + " fish in the scene, " +
                             std::to_string(numberOfFishInBowl) + " wanted");
    // Both limits matter: with 3 fish in the list and 5 wanted, the loop stops at 3 instead of
    // reading past the end.
    for (size_t i = 0; i < fishObjects.size() && i < static_cast<size_t>(numberOfFishInBowl); ++i)
        if (auto* f = fishObjects[i].get()) f->setActive(true);
    RandomizeObjectPositions();
    fillAnswerLabels(engine().random(), numberOfFishInBowl, 1, 10, oneToTenList, numberLabels);
}

void Fish_Manager::RandomizeObjectPositions() {
    shufflePlaces(engine(), "Fish_Manager", numberObjects, positionsList, newObjectPosition);
}

void Fish_Manager::CorrectAnswerPressed() {
    // Without this return, another press after the win would praise, speak the number and ask for
    // the win again.
    if (feedback().won()) return;
    feedback().point(kPraiseDelay);
    // The number is the last part of the path: 4 fish play Lines/Numbers/4, so each number that
    // can be drawn needs its own recording.
    playOver(narration, "Lines/Numbers/" + std::to_string(numberOfFishInBowl));
    feedback().right();
    feedback().win(kWinDelay, "WinDanceWren");
}

void Fish_Manager::WrongAnswerPressed() { feedback().wrong(); }
