/*
 * Copies the level's part count, 9 or 4, into targetScore at start; the inherited CorrectMatch
 * reads it through target().
 */
#include "minigames/blocks/fix_house_manager.h"

FixHouse_Manager::FixHouse_Manager() : DropCountGame(kRules) {}

void FixHouse_Manager::bind(zb::Binder<FixHouse_Manager>& b) {
    bindScore(b);
    b.field("targetScore", &FixHouse_Manager::targetScore);
    bindSoundfx(b);
    TwoLevelGame::bindLevel(b);
    bindDrops(b);
}

void FixHouse_Manager::started() { targetScore = levelNormal ? kNormalTarget : kEasyTarget; }
