/*
 * Counts broken blocks, speaks each one's colour and wins on the fifth.
 */
#include "minigames/blocks/break_block_manager.h"

void BreakBlock_Manager::bind(zb::Binder<BreakBlock_Manager>& b) {
    b.field("soundfx", &BreakBlock_Manager::soundfx);
    b.field("narration", &BreakBlock_Manager::narration);
    b.field("score", &BreakBlock_Manager::score);
    b.op("ScoredAPoint", &BreakBlock_Manager::ScoredAPoint);
    b.op("HitSound", &BreakBlock_Manager::HitSound);
}

void BreakBlock_Manager::ScoredAPoint(const std::string& id) {
    ++score;
    playOver(narration, "Lines/Colors/" + id);
    feedback().chime();
    // The fifth block brings the win in place of the praise for a point, after the same 0.5
    // seconds.
    if (score == kTarget) feedback().win(kDelay);
    else feedback().point(kDelay);
}

void BreakBlock_Manager::HitSound() {
    if (auto* fx = soundfx.get()) fx->play();
}
