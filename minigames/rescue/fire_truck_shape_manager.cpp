/*
 * Counts shapes dropped on their outlines and ends the game at the level's target. started fixes
 * that target, CorrectMatch raises score, gives the feedback and lets praiseOrWin decide, and
 * AudioWhenDragged only speaks.
 */
#include "minigames/rescue/fire_truck_shape_manager.h"


void FireTruckShape_Manager::bind(zb::Binder<FireTruckShape_Manager>& b) {
    b.field("score", &FireTruckShape_Manager::score);
    b.field("narration", &FireTruckShape_Manager::narration);
    b.field("soundfx", &FireTruckShape_Manager::soundfx);
    TwoLevelGame::bindLevel(b);
    b.field("winningNumber", &FireTruckShape_Manager::winningNumber);
    b.op("CorrectMatch", &FireTruckShape_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &FireTruckShape_Manager::AudioWhenDragged);
}

void FireTruckShape_Manager::started() { winningNumber = levelTarget(levelNormal, kNormalTarget, kEasyTarget); }

void FireTruckShape_Manager::CorrectMatch() {
    ++score;
    feedback().right();
    if (auto* s = soundfx.get()) s->play();
    // On normal, drops one to eight are praised at once; the ninth asks for the win 0.6 seconds
    // later.
    praiseOrWin(*this, score, winningNumber, kTiming);
}

void FireTruckShape_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Misc/" + id); }
