#include "minigames/blocks/match_blocks_manager.h"
#include "minigames/blocks/match_block_block.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/tweens.h"

namespace {

void setButton(zb::Object* block, bool on) {
    if (auto* b = block ? block->get<zb::Button>() : nullptr) b->setEnabled(on);
}

void setWobble(zb::Object* block, bool on) {
    if (auto* t = block ? block->get<zb::RotationTween>() : nullptr) t->setEnabled(on);
}

}  // namespace

void MatchBlocks_Manager::bind(zb::Binder<MatchBlocks_Manager>& b) {
    b.field("selectedBlocks", &MatchBlocks_Manager::selectedBlocks);
    b.field("selectedBlock1", &MatchBlocks_Manager::selectedBlock1);
    b.field("selectedBlock2", &MatchBlocks_Manager::selectedBlock2);
    b.field("id1", &MatchBlocks_Manager::id1);
    b.field("id2", &MatchBlocks_Manager::id2);
    b.field("finger1Pos", &MatchBlocks_Manager::finger1Pos);
    b.field("finger2Pos", &MatchBlocks_Manager::finger2Pos);
    b.field("score", &MatchBlocks_Manager::score);
    b.field("soundfx", &MatchBlocks_Manager::soundfx);
    b.op("CheckForMatch", &MatchBlocks_Manager::CheckForMatch);
    b.op("ResetBlocks", &MatchBlocks_Manager::ResetBlocks);
}

void MatchBlocks_Manager::BlockInput(zb::Object* block, const std::string& id) {
    if (!block || selectedBlocks >= 2) return;
    ++selectedBlocks;
    if (auto* fx = soundfx.get()) fx->play();
    zb::Vec3 finger;
    if (!zb::touchPoint(engine(), true, finger)) finger = block->worldPosition();
    if (selectedBlocks == 1) {
        setWobble(block, true);
        setButton(block, false);
        id1 = id;
        selectedBlock1 = block;
        finger1Pos = finger;
        return;
    }
    setButton(block, false);
    id2 = id;
    selectedBlock2 = block;
    finger2Pos = finger;
    CheckForMatch();
}

void MatchBlocks_Manager::CheckForMatch() {
    if (id1 != id2) {
        hint().answerWhere<MatchBlock_Block>([this](MatchBlock_Block& b) { return selectedBlocks == 1 && b.id == id1 && b.object() != selectedBlock1.get(); });
        userMadeAMistake();
        ResetBlocks();
        return;
    }
    engine().instantiate("Prefabs/Fireworks", finger1Pos);
    engine().instantiate("Prefabs/Fireworks", finger2Pos);
    magicSoundFx();
    if (auto* b = selectedBlock1.get()) b->destroy();
    if (auto* b = selectedBlock2.get()) b->destroy();
    selectedBlocks = 0;
    ++score;
    if (score == kTarget) askForWin(0);
}

void MatchBlocks_Manager::ResetBlocks() {
    for (auto* block : {selectedBlock1.get(), selectedBlock2.get()}) {
        if (!block) continue;
        setWobble(block, false);
        setButton(block, true);
        block->setLocalRotation({0, 0, 0});
    }
    selectedBlocks = 0;
}
