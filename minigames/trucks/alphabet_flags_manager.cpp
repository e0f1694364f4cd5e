#include "minigames/trucks/alphabet_flags_manager.h"
#include "minigames/trucks/alphabet_flags_tapped.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/tweens.h"

namespace {

void setWobble(zb::Object& flag, bool on) {
    if (auto* t = flag.get<zb::RotationTween>()) t->setEnabled(on);
}

void setButton(zb::Object& flag, bool on) {
    if (auto* b = flag.get<zb::Button>()) b->setEnabled(on);
}

}  // namespace

void AlphabetFlags_Manager::bind(zb::Binder<AlphabetFlags_Manager>& b) {
    b.field("selectedBlocks", &AlphabetFlags_Manager::selectedBlocks);
    b.field("selectedBlock1", &AlphabetFlags_Manager::selectedBlock1);
    b.field("selectedBlock2", &AlphabetFlags_Manager::selectedBlock2);
    b.field("id1", &AlphabetFlags_Manager::id1);
    b.field("id2", &AlphabetFlags_Manager::id2);
    b.field("finger1Pos", &AlphabetFlags_Manager::finger1Pos);
    b.field("finger2Pos", &AlphabetFlags_Manager::finger2Pos);
    b.field("score", &AlphabetFlags_Manager::score);
    b.field("soundfx", &AlphabetFlags_Manager::soundfx);
    b.field("narration", &AlphabetFlags_Manager::narration);
    b.field("winningNumber", &AlphabetFlags_Manager::winningNumber);
    b.field("levelNormal", &AlphabetFlags_Manager::levelNormal);
    b.field("alphabetAudio", &AlphabetFlags_Manager::alphabetAudio);
    b.op("CheckForMatch", &AlphabetFlags_Manager::CheckForMatch);
    b.op("ResetBlocks", &AlphabetFlags_Manager::ResetBlocks);
}

void AlphabetFlags_Manager::started() { winningNumber = levelNormal ? kNormalPairs : kEasyPairs; }

zb::Vec3 AlphabetFlags_Manager::tapPoint(const zb::Object& block) {
    zb::Vec3 p;
    if (zb::touchPoint(engine(), true, p)) return p;
    return block.worldPosition();
}

void AlphabetFlags_Manager::BlockInput(zb::Object* block, const std::string& id) {
    if (!block) return;
    ++selectedBlocks;
    if (auto* s = soundfx.get()) s->play();
    if (alphabetAudio) playOver(narration, "Lines/Alphabet/" + id);
    if (selectedBlocks == 1) {
        setWobble(*block, true);
        setButton(*block, false);
        id1 = id;
        selectedBlock1 = block;
        finger1Pos = tapPoint(*block);
    } else if (selectedBlocks == 2) {
        setButton(*block, false);
        id2 = id;
        selectedBlock2 = block;
        finger2Pos = tapPoint(*block);
        CheckForMatch();
    }
}

void AlphabetFlags_Manager::CheckForMatch() {
    if (id1 != id2) {
        hint().answerWhere<AlphabetFlags_Tapped>([this](AlphabetFlags_Tapped& f) { return selectedBlocks == 1 && f.id == id1 && f.object() != selectedBlock1.get(); });
        userMadeAMistake();
        ResetBlocks();
        return;
    }
    engine().instantiate("Prefabs/Fireworks", finger1Pos);
    engine().instantiate("Prefabs/Fireworks", finger2Pos);
    magicSoundFx();
    if (zb::Object* f = selectedBlock1.get()) f->destroy();
    if (zb::Object* f = selectedBlock2.get()) f->destroy();
    selectedBlocks = 0;
    ++score;
    if (score == winningNumber)
        appLater("WinDance", kWinDelay);
    else
        userScoredAPoint();
}

void AlphabetFlags_Manager::ResetBlocks() {
    for (auto* handle : {&selectedBlock1, &selectedBlock2}) {
        zb::Object* f = handle->get();
        if (!f) continue;
        setWobble(*f, false);
        setButton(*f, true);
        f->setLocalRotation({0, 0, 0});
    }
    selectedBlocks = 0;
}
