/*
 * Runs a counting round on delayed calls. started draws the number and lays out the answers;
 * StartPressed resets the counter and schedules NoseFlash, which schedules itself again until
 * counter reaches winningNumber and then lets ActivateUserButtons bring in the answers.
 * StartPressed and CorrectAnswerPressed both cancel pending calls, and once won is set both return
 * at once.
 */
#include "minigames/fairground/haunted_house_manager.h"

#include "framework/answer_shuffle.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

using HH = HauntedHouse_Manager;

void HauntedHouse_Manager::bind(zb::Binder<HauntedHouse_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("counter", &HH::counter);
    b.field("winningNumber", &HH::winningNumber);
    b.field("lightTex", &HH::lightTex);
    b.field("soundfx", &HH::soundfx);
    b.field("narration", &HH::narration);
    b.field("startButton", &HH::startButton);
    b.field("startTween", &HH::startTween);
    b.field("oneToTenList", &HH::oneToTenList);
    b.field("numberLabels", &HH::numberLabels);
    b.field("numberObjects", &HH::numberObjects);
    b.field("positionsList", &HH::positionsList);
    b.field("newObjectPosition", &HH::newObjectPosition);
    b.op("StartPressed", &HH::StartPressed);
    b.op("CorrectAnswerPressed", &HH::CorrectAnswerPressed);
    b.op("WrongAnswerPressed", &HH::WrongAnswerPressed);
    b.op("RandomizeObjectPositions", &HH::RandomizeObjectPositions);
    b.op("NoseFlash", &HH::NoseFlash);
    b.op("FlashOff", &HH::FlashOff);
    b.op("ActivateUserButtons", &HH::ActivateUserButtons);
}

void HauntedHouse_Manager::started() {
    hint().answerButton("CorrectAnswerPressed");
    // The upper bound is exclusive, hence the + 1: the draw gives 3 to 10.
    winningNumber = engine().random().range(kFewest, kMost + 1);
    feedback().asking(std::to_string(winningNumber));
    fillAnswerLabels(engine().random(), winningNumber, 1, 10, oneToTenList, numberLabels);
    // Label 0 holds the answer, so it is the shuffling of the places that keeps the answer from
    // sitting in one fixed spot.
    RandomizeObjectPositions();
}

void HauntedHouse_Manager::RandomizeObjectPositions() {
    shufflePlaces(engine(), "HauntedHouse_Manager", numberObjects, positionsList, newObjectPosition);
}

void HauntedHouse_Manager::StartPressed() {
    if (won) return;
    cancelCalls();  // a count in progress starts over instead of running twice
    counter = 0;
    if (auto* l = lightTex.get()) l->setActive(false);
    if (auto* t = startTween.get()) t->setEnabled(false);
    if (auto* s = startButton.get()) s->setActive(false);
    callLater("NoseFlash", kFirstFlash);
}

// For a winningNumber of 3 the flashes come 0.5, 2.5 and 4.5 s after the start press, and the
// answers appear at 5.5 s.
void HauntedHouse_Manager::NoseFlash() {
    ++counter;
    if (auto* l = lightTex.get()) l->setActive(true);
    if (auto* s = soundfx.get()) s->play();
    playOver(narration, "Lines/Numbers/" + std::to_string(counter));
    if (counter == winningNumber) {
        callLater("ActivateUserButtons", kLightOn);  // the light stays on
        return;
    }
    // Must fall before the next flash: off after 1 s and on again after 2 s leaves a dark second,
    // so two flashes can be told apart.
    callLater("FlashOff", kLightOn);
    callLater("NoseFlash", kFlashPeriod);
}

void HauntedHouse_Manager::FlashOff() {
    if (auto* l = lightTex.get()) l->setActive(false);
}

void HauntedHouse_Manager::ActivateUserButtons() {
    // The start button comes back too, for a recount. StartPressed does not hide the answers, so
    // they can be tapped while a recount is still running.
    if (auto* s = startButton.get()) s->setActive(true);
    for (auto& o : numberObjects)
        if (auto* b = o.get()) b->setActive(true);
}

void HauntedHouse_Manager::CorrectAnswerPressed() {
    if (won) return;  // the first press only
    // There is no running score here, so won is set directly and not through afterScore.
    won = true;
    cancelCalls();  // no flash or number after the right answer
    const std::string line = "Lines/Numbers/" + std::to_string(winningNumber);
    if (engine().resources().hasClip(line)) sayWord(narration, line);
    if (auto* s = startButton.get()) s->setActive(false);
    feedback().right();
    feedback().win(kWinDelay);
}

void HauntedHouse_Manager::WrongAnswerPressed() { feedback().wrong(); }
