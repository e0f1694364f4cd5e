/*
 * Runs a timed chain of heart flashes and judges the number tapped afterwards. StartPressed()
 * resets the counter and calls FlashHeart(), which schedules its own beat and then itself again
 * until numberOfFlashesRequired is reached. The answer can be tapped at any time, even during the
 * count; answered_ then blocks further starts and answers.
 */
#include "minigames/doctor/heart_beat.h"

#include "framework/answer_shuffle.h"

void HeartBeat::bind(zb::Binder<HeartBeat>& b) {
    b.field("heartFlash", &HeartBeat::heartFlash);
    b.field("heartTexture", &HeartBeat::heartTexture);
    b.field("numberOfFlashesRequired", &HeartBeat::numberOfFlashesRequired);
    b.field("flashCounter", &HeartBeat::flashCounter);
    b.field("startButtton", &HeartBeat::startButtton);
    b.field("oneToTenList", &HeartBeat::oneToTenList);
    b.field("numberLabels", &HeartBeat::numberLabels);
    b.field("numberObjects", &HeartBeat::numberObjects);
    b.field("positionsList", &HeartBeat::positionsList);
    b.field("newObjectPosition", &HeartBeat::newObjectPosition);
    b.field("soundfx", &HeartBeat::soundfx);
    b.op("StartPressed", &HeartBeat::StartPressed);
    b.op("FlashHeart", &HeartBeat::FlashHeart);
    b.op("HeartBeatSound", &HeartBeat::HeartBeatSound);
    b.op("CorrectAnswerPressed", &HeartBeat::CorrectAnswerPressed);
    b.op("WrongAnswerPressed", &HeartBeat::WrongAnswerPressed);
    b.op("RandomizeObjectPositions", &HeartBeat::RandomizeObjectPositions);
}

void HeartBeat::started() {
    hint().answerButton("CorrectAnswerPressed");
    numberOfFlashesRequired = engine().random().range(kFewest, kMost + 1);
    feedback().asking(std::to_string(numberOfFlashesRequired));
    // Has to follow the draw above, since label 0 receives that number and the other labels take
    // wrong ones from 1 to 10.
    fillAnswerLabels(engine().random(), numberOfFlashesRequired, 1, 10, oneToTenList, numberLabels);
    RandomizeObjectPositions();
}

void HeartBeat::RandomizeObjectPositions() {
    shufflePlaces(engine(), "HeartBeat", numberObjects, positionsList, newObjectPosition);
}

void HeartBeat::StartPressed() {
    if (answered_) return;
    cancelCalls();  // a count in progress starts over instead of running twice
    if (auto* b = startButtton.get()) b->setEnabled(false);
    // FlashHeart() stops on an exact match, so each run has to count from zero.
    flashCounter = 0;
    FlashHeart();
}

void HeartBeat::FlashHeart() {
    if (auto* t = heartFlash.get()) {
        // Rewinds first, because the tween still stands at its end from the flash before.
        t->resetToBeginning();
        t->playForward();
    }
    callLater("HeartBeatSound", kBeatDelay);
    ++flashCounter;
    // With 3 required, flashes come at 0, 2 and 4 seconds and beats at 1, 3 and 5, so the button
    // returns one second before the last beat.
    if (flashCounter == numberOfFlashesRequired) {
        if (auto* b = startButtton.get()) b->setEnabled(true);
        return;
    }
    callLater("FlashHeart", kFlashPeriod);
}

void HeartBeat::HeartBeatSound() {
    if (auto* s = soundfx.get()) s->play();
}

void HeartBeat::CorrectAnswerPressed() {
    if (answered_) return;
    answered_ = true;
    cancelCalls();  // no flash or beat after the right answer
    feedback().point();
    feedback().win(0, "UserCompletedAMiniGame");
}

void HeartBeat::WrongAnswerPressed() {
    if (!answered_) feedback().wrong();
}
