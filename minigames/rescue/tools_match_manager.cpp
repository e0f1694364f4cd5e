#include "minigames/rescue/tools_match_manager.h"


void ToolsMatch_Manager::bind(zb::Binder<ToolsMatch_Manager>& b) {
    b.field("score", &ToolsMatch_Manager::score);
    b.field("targetScore", &ToolsMatch_Manager::targetScore);
    b.field("soundfx", &ToolsMatch_Manager::soundfx);
    TwoLevelGame::bindLevel(b);
    b.op("CorrectMatch", &ToolsMatch_Manager::CorrectMatch);
}

void ToolsMatch_Manager::started() { targetScore = levelTarget(levelNormal, kNormalTarget, kEasyTarget); }

void ToolsMatch_Manager::CorrectMatch() {
    ++score;
    feedback().right();
    if (auto* s = soundfx.get()) s->play();
    praiseOrWin(*this, score, targetScore, kTiming);
}
