/*
 * Runs a counting round as a chain of delayed calls. StartPressed clears the count and schedules
 * NoseFlash, which schedules itself again until counter reaches winningNumber, then hands over to
 * ActivateUserButtons to show the answers and bring back the start button. The child may then
 * answer or watch the count again. Both StartPressed and CorrectAnswerPressed cancel pending calls
 * first, so an old chain can't run on into a new count or the win.
 */
#include "minigames/rescue/fire_pole_manager.h"

#include <string>

#include "framework/answer_shuffle.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void FirePole_Manager::bind(zb::Binder<FirePole_Manager>& b) {
    b.field("counter", &FirePole_Manager::counter);
    b.field("winningNumber", &FirePole_Manager::winningNumber);
    b.field("lightTex", &FirePole_Manager::lightTex);
    b.field("soundfx", &FirePole_Manager::soundfx);
    b.field("narration", &FirePole_Manager::narration);
    b.field("winningButton", &FirePole_Manager::winningButton);
    b.field("startButton", &FirePole_Manager::startButton);
    b.field("startTween", &FirePole_Manager::startTween);
    b.field("oneToTenList", &FirePole_Manager::oneToTenList);
    b.field("numberLabels", &FirePole_Manager::numberLabels);
    b.field("numberObjects", &FirePole_Manager::numberObjects);
    b.field("positionsList", &FirePole_Manager::positionsList);
    b.field("newObjectPosition", &FirePole_Manager::newObjectPosition);
    b.field("dinoSlide", &FirePole_Manager::dinoSlide);
    TwoLevelGame::bindLevel(b, "normal");
    // The delayed calls and the hint name these operations by the same strings, so a renamed
    // operation must be renamed there too.
    b.op("StartPressed", &FirePole_Manager::StartPressed);
    b.op("CorrectAnswerPressed", &FirePole_Manager::CorrectAnswerPressed);
    b.op("WrongAnswerPressed", &FirePole_Manager::WrongAnswerPressed);
    b.op("NoseFlash", &FirePole_Manager::NoseFlash);
    b.op("FlashOff", &FirePole_Manager::FlashOff);
    b.op("ActivateUserButtons", &FirePole_Manager::ActivateUserButtons);
    b.op("RandomizeObjectPositions", &FirePole_Manager::RandomizeObjectPositions);
}

void FirePole_Manager::started() {
    hint().answerButton("CorrectAnswerPressed");
    // The upper bound is exclusive, hence the + 1 that lets ten be drawn. The draw comes first
    // because the question and the answer labels below are both built from it.
    winningNumber = engine().random().range(kFewest, kMost + 1);
    feedback().asking(std::to_string(winningNumber));
    fillAnswerLabels(engine().random(), winningNumber, 1, 10, oneToTenList, numberLabels);
    RandomizeObjectPositions();
}

void FirePole_Manager::RandomizeObjectPositions() {
    shufflePlaces(engine(), "FirePole_Manager", numberObjects, positionsList, newObjectPosition);
}

void FirePole_Manager::StartPressed() {
    if (feedback().won()) return;
    cancelCalls();  // a count in progress starts over instead of running twice
    counter = 0;
    if (auto* light = lightTex.get()) light->setActive(false);
    if (auto* pulse = startTween.get()) pulse->setEnabled(false);
    if (auto* start = startButton.get()) start->setActive(false);
    callLater("NoseFlash", 0.5f);
}

// With winningNumber 3, flashes come 0.5, 2.5 and 4.5 seconds after the press, and the answers
// appear at 5.5. The count is raised first, so the spoken number on easy is that of the flash
// being shown.
void FirePole_Manager::NoseFlash() {
    ++counter;
    if (auto* light = lightTex.get()) light->setActive(true);
    if (auto* s = soundfx.get()) s->play();
    if (playsEasy()) playOver(narration, "Lines/Numbers/" + std::to_string(counter));
    if (counter == winningNumber) {
        callLater("ActivateUserButtons", 1.0f);  // the light stays on
        return;
    }
    // Off after one second and on again after two leaves a dark second between flashes; without it
    // the light would stay lit and the flashes could not be told apart.
    callLater("FlashOff", 1.0f);
    callLater("NoseFlash", 2.0f);
}

void FirePole_Manager::FlashOff() {
    if (auto* light = lightTex.get()) light->setActive(false);
}

void FirePole_Manager::ActivateUserButtons() {
    if (auto* start = startButton.get()) start->setActive(true);
    // The answers stay active during a repeated count, so one can be tapped while flashes are
    // still due.
    for (auto& o : numberObjects)
        if (o) o->setActive(true);
}

void FirePole_Manager::CorrectAnswerPressed() {
    if (feedback().won()) return;
    cancelCalls();  // no flash or number after the right answer
    if (auto* b = winningButton.get()) b->setEnabled(false);
    const std::string line = "Lines/Numbers/" + std::to_string(winningNumber);
    // The number is spoken only if its clip exists; the rest of the win goes on without it.
    if (engine().resources().hasClip(line)) playOver(narration, line);
    if (auto* start = startButton.get()) start->setActive(false);
    feedback().fireworks();
    feedback().chime();
    if (auto* slide = dinoSlide.get()) slide->setEnabled(true);
    playOver(soundfx, "SoundFx/Whistle");
    feedback().win(1.5f);
}

// A wrong answer leaves the counter and any pending flashes as they are.
void FirePole_Manager::WrongAnswerPressed() { feedback().wrong(); }
