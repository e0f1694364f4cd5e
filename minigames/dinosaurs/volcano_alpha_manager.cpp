/*
 * Draws a letter, puts it on the sign and in the crater's id, and has a routine say it once other
 * voices are quiet. A correct match is counted and ticked, and draws the next letter until the
 * target is reached. asked_ carries the current letter to the delayed routine and to the per-frame
 * watch in step; sayingLetter_ holds the pending routine, so a new start can cancel the old one.
 */
#include "minigames/dinosaurs/volcano_alpha_manager.h"

#include "framework/take_random.h"
#include "minigames/dinosaurs/letter_ticks.h"
#include "platform/core/engine.h"
#include "shell/scene_components.h"

VolcanoAlpha_Manager::VolcanoAlpha_Manager() : DinoScoringGame(kRules) {}

void VolcanoAlpha_Manager::bind(zb::Binder<VolcanoAlpha_Manager>& b) {
    b.inherit<DinoScoringGame>();
    b.field("volcanoSurface", &VolcanoAlpha_Manager::volcanoSurface);
    b.field("letters", &VolcanoAlpha_Manager::letters);
    b.field("letterDisplay", &VolcanoAlpha_Manager::letterDisplay);
    b.field("tick1", &VolcanoAlpha_Manager::tick1);
    b.field("tick2", &VolcanoAlpha_Manager::tick2);
    b.field("tick3", &VolcanoAlpha_Manager::tick3);
    b.field("narration", &VolcanoAlpha_Manager::narration);
    b.op("SetRanLetter", &VolcanoAlpha_Manager::SetRanLetter);
    b.op("CorrectMatch", &VolcanoAlpha_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &VolcanoAlpha_Manager::AudioWhenDragged);
}

void VolcanoAlpha_Manager::started() {
    // Seven letters cover the three draws of a game: one here and one after each of the first two
    // matches.
    letters = {"a", "b", "c", "d", "f", "g", "h"};
    SetRanLetter();
}

void VolcanoAlpha_Manager::SetRanLetter() {
    std::string letter;
    if (!takeRandom(engine().random(), letters, letter)) {
        engine().log().warn("VolcanoAlpha_Manager: every letter has been asked");
        return;
    }
    if (auto* l = letterDisplay.get()) l->setText(letter);
    if (auto* crater = volcanoSurface.get()) crater->id = letter;
    asked_ = letter;
    feedback().asking(letter);
    stopRoutine(sayingLetter_);  // a newer letter replaces one still waiting to be said
    sayingLetter_ = startRoutine(SayAskedLetter(score == 0 ? 0.3 : 0.6));
}

zb::AudioSource* VolcanoAlpha_Manager::instruction() {
    zb::Object* speaker = engine().findTagged("speaker");
    auto* s = speaker ? speaker->get<Speaker_UserMessage>() : nullptr;
    return s ? s->userMessage.get() : nullptr;
}

bool VolcanoAlpha_Manager::voiceBusy() {
    if (feedback().speaking()) return true;
    auto* line = instruction();
    return line && line->isPlaying();
}

zb::Routine VolcanoAlpha_Manager::SayAskedLetter(double after) {
    co_await zb::waitSeconds(after);
    while (voiceBusy()) co_await zb::waitSeconds(0.1);
    // The target is checked again after the wait: the last match draws no new letter and so does
    // not stop this routine, which could otherwise still say a letter once the game is won.
    if (auto* voice = narration.get(); voice && score < rules().target) {
        voice->setClip("Lines/Alphabet/" + asked_);
        voice->play();
    }
}

void VolcanoAlpha_Manager::step(float) {
    auto* line = instruction();
    const bool playing = line && line->isPlaying();
    // The routine restarts just on the change from silent to playing; without that test it would
    // restart on every frame of the instruction.
    if (playing && !instructionWasPlaying_ && !asked_.empty() && score < rules().target) {
        stopRoutine(sayingLetter_);
        sayingLetter_ = startRoutine(SayAskedLetter(0.3));
    }
    instructionWasPlaying_ = playing;
}

void VolcanoAlpha_Manager::CorrectMatch(const std::string&) {
    // Counting comes first, since the tick and the test against the target both read score.
    countAnswer();
    showLetterTick(score, tick1, tick2, tick3);
    if (score < rules().target) SetRanLetter();
    praiseOrWin();
}

void VolcanoAlpha_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Alphabet/" + id); }
