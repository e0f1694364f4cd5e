#include "minigames/dinosaurs/alpha_egg_manager.h"
#include "minigames/dinosaurs/alpha_egg_tapped.h"

#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/tweens.h"

AlphaEgg_Manager::AlphaEgg_Manager() : DinoScoringGame(kRules) {}

void AlphaEgg_Manager::bind(zb::Binder<AlphaEgg_Manager>& b) {
    b.inherit<DinoScoringGame>();
    b.field("selectedBlocks", &AlphaEgg_Manager::selectedBlocks);
    b.field("selectedBlock1", &AlphaEgg_Manager::selectedBlock1);
    b.field("selectedBlock2", &AlphaEgg_Manager::selectedBlock2);
    b.field("id1", &AlphaEgg_Manager::id1);
    b.field("id2", &AlphaEgg_Manager::id2);
    b.field("finger1Pos", &AlphaEgg_Manager::finger1Pos);
    b.field("finger2Pos", &AlphaEgg_Manager::finger2Pos);
    b.field("soundfx", &AlphaEgg_Manager::soundfx);
    b.field("narration", &AlphaEgg_Manager::narration);
    b.op("CheckForMatch", &AlphaEgg_Manager::CheckForMatch);
    b.op("ResetBlocks", &AlphaEgg_Manager::ResetBlocks);
}

namespace {

void setButton(zb::Object& egg, bool on) {
    if (auto* button = egg.get<zb::Button>()) button->setEnabled(on);
}

void setShake(zb::Object& egg, bool on) {
    if (auto* shake = egg.get<zb::RotationTween>()) shake->setEnabled(on);
}

}  // namespace

zb::Vec3 AlphaEgg_Manager::tapPoint(zb::Object& egg) {
    zb::Vec3 world;
    if (zb::touchPoint(engine(), true, world)) return world;
    return egg.worldPosition();
}

void AlphaEgg_Manager::BlockInput(zb::Object* block, const std::string& id) {
    if (!block) return;
    ++selectedBlocks;
    if (auto* fx = soundfx.get()) fx->play();
    playOver(narration, "Lines/Alphabet/" + id);
    if (selectedBlocks == 1) {
        setShake(*block, true);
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

void AlphaEgg_Manager::CheckForMatch() {
    if (id1 != id2) {
        hint().answerWhere<AlphaEgg_Tapped>([this](AlphaEgg_Tapped& e) { return selectedBlocks == 1 && e.id == id1 && e.object() != selectedBlock1.get(); });
        userMadeAMistake();
        ResetBlocks();
        return;
    }
    engine().instantiate("Prefabs/Fireworks", finger1Pos);
    engine().instantiate("Prefabs/Fireworks", finger2Pos);
    magicSoundFx();
    for (auto* egg : {selectedBlock1.get(), selectedBlock2.get()})
        if (egg) egg->destroy();
    selectedBlocks = 0;
    ++score;
    praiseOrWin();
}

void AlphaEgg_Manager::ResetBlocks() {
    for (auto* egg : {selectedBlock1.get(), selectedBlock2.get()}) {
        if (!egg) continue;
        setShake(*egg, false);
        setButton(*egg, true);
        egg->setLocalRotation({0, 0, 0});
    }
    selectedBlocks = 0;
}
