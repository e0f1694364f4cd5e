/*
 * Runs a round of find-the-letter. SetRanLetter draws a letter into currentLetter, ObjetPressed
 * compares the tapped id with it, and a hit counts, shows a tick and either draws again or asks
 * for the win. The letter's voice follows through a delayed call, which reads myID.
 */
#include "minigames/dinosaurs/flying_dino_alpha_manager.h"
#include "minigames/dinosaurs/flying_dino_alpha_tapped.h"

#include "framework/take_random.h"
#include "minigames/dinosaurs/letter_ticks.h"
#include "platform/ui/animator.h"

FlyingDinoAlpha_Manager::FlyingDinoAlpha_Manager() : DinoScoringGame(kRules) {}

void FlyingDinoAlpha_Manager::bind(zb::Binder<FlyingDinoAlpha_Manager>& b) {
    b.inherit<DinoScoringGame>();
    b.field("currentLetter", &FlyingDinoAlpha_Manager::currentLetter);
    b.field("letters", &FlyingDinoAlpha_Manager::letters);
    b.field("letterDisplay", &FlyingDinoAlpha_Manager::letterDisplay);
    b.field("myID", &FlyingDinoAlpha_Manager::myID);
    b.field("tick1", &FlyingDinoAlpha_Manager::tick1);
    b.field("tick2", &FlyingDinoAlpha_Manager::tick2);
    b.field("tick3", &FlyingDinoAlpha_Manager::tick3);
    b.field("narration", &FlyingDinoAlpha_Manager::narration);
    b.field("soundfx", &FlyingDinoAlpha_Manager::soundfx);
    b.op("SetRanLetter", &FlyingDinoAlpha_Manager::SetRanLetter);
    b.op("AudioWhenDragged", &FlyingDinoAlpha_Manager::AudioWhenDragged);
}

void FlyingDinoAlpha_Manager::started() {
    // Reads currentLetter whenever it is called, so the hint follows each new draw without being
    // set again.
    hint().answerIs(&FlyingDinoAlpha_Tapped::id, [this] { return currentLetter; });
    letters = {"z", "p", "r", "u", "n", "t", "h"};
    SetRanLetter();
}

void FlyingDinoAlpha_Manager::SetRanLetter() {
    std::string letter;
    if (!takeRandom(engine().random(), letters, letter)) {
        engine().log().warn("FlyingDinoAlpha_Manager: every letter has been asked");
        return;
    }
    currentLetter = letter;
    feedback().asking(letter);
    if (auto* l = letterDisplay.get()) l->setText(letter);
}

void FlyingDinoAlpha_Manager::ObjetPressed(zb::Object* go, const std::string& id) {
    if (id != currentLetter) {
        feedback().wrong();
        return;
    }
    // Kept apart from currentLetter, which SetRanLetter replaces below, before the voice plays 0.6
    // seconds later; without the copy the next letter would be spoken.
    myID = id;
    callLater("AudioWhenDragged", kLetterDelay);
    if (auto* fx = soundfx.get()) fx->play();
    countAnswer();
    if (go)
        if (auto* flap = go->get<zb::Animator>()) flap->setEnabled(true);
    showLetterTick(score, tick1, tick2, tick3);
    // Scores 1 and 2 draw a new letter and praise after 0.5 seconds; score 3 asks for the win
    // after 1 second and leaves the sign as it is.
    if (score < rules().target) {
        SetRanLetter();
        feedback().point(rules().praiseDelay);
    } else if (score == rules().target) {
        feedback().win(rules().winDelay);
    }
}

void FlyingDinoAlpha_Manager::AudioWhenDragged() { playOver(narration, "Lines/Alphabet/" + myID); }
