#include "minigames/fairground/alphabet_bears_manager.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/camera.h"

void AlphabetBears_Manager::bind(zb::Binder<AlphabetBears_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("tweenRotations", &AlphabetBears_Manager::tweenRotations);
    b.field("cards", &AlphabetBears_Manager::cards);
    b.field("slot1", &AlphabetBears_Manager::slot1);
    b.field("slot2", &AlphabetBears_Manager::slot2);
    b.field("itemsSelected", &AlphabetBears_Manager::itemsSelected);
    b.field("fingerPos_Upper", &AlphabetBears_Manager::fingerPos_Upper);
    b.field("fingerPos_Lower", &AlphabetBears_Manager::fingerPos_Lower);
    b.field("soundfx", &AlphabetBears_Manager::soundfx);
    b.field("narration", &AlphabetBears_Manager::narration);
    b.field("score", &AlphabetBears_Manager::score);
    b.op("Upper_a", &AlphabetBears_Manager::Upper_a).op("Lower_a", &AlphabetBears_Manager::Lower_a);
    b.op("Upper_b", &AlphabetBears_Manager::Upper_b).op("Lower_b", &AlphabetBears_Manager::Lower_b);
    b.op("Upper_c", &AlphabetBears_Manager::Upper_c).op("Lower_c", &AlphabetBears_Manager::Lower_c);
    b.op("Upper_d", &AlphabetBears_Manager::Upper_d).op("Lower_d", &AlphabetBears_Manager::Lower_d);
    b.op("Upper_e", &AlphabetBears_Manager::Upper_e).op("Lower_e", &AlphabetBears_Manager::Lower_e);
    b.op("Upper_f", &AlphabetBears_Manager::Upper_f).op("Lower_f", &AlphabetBears_Manager::Lower_f);
    b.op("Upper_g", &AlphabetBears_Manager::Upper_g).op("Lower_g", &AlphabetBears_Manager::Lower_g);
    b.op("Upper_h", &AlphabetBears_Manager::Upper_h).op("Lower_h", &AlphabetBears_Manager::Lower_h);
    b.op("CheckIfMatch", &AlphabetBears_Manager::CheckIfMatch);
    b.op("StopShake", &AlphabetBears_Manager::StopShake);
    b.op("EndGame", &AlphabetBears_Manager::EndGame);
}

// Both slots are bound fields; card fills only an empty slot, so any text already in them would
// outlive the first taps.
void AlphabetBears_Manager::started() {
    slot1.clear();
    slot2.clear();
}

void AlphabetBears_Manager::card(char letter, bool upper, int tween) {
    const std::string l(1, letter);
    std::string& slot = upper ? slot1 : slot2;
    if (slot.empty()) slot = l;
    if (itemsSelected == 0) feedback().asking(l);  // the first card tapped asks for its match
    zb::Vec3 touch;
    if (zb::touchPoint(engine(), true, touch)) (upper ? fingerPos_Upper : fingerPos_Lower) = touch;
    playOver(narration, "Lines/Alphabet/" + l);
    if (tween < static_cast<int>(tweenRotations.size()))
        if (auto* t = tweenRotations[tween].get()) t->playForward();
    CheckIfMatch();
}

void AlphabetBears_Manager::FillSlot(const std::string& color, bool left) {
    std::string& slot = left ? slot1 : slot2;
    if (slot.empty()) slot = color;
}

void AlphabetBears_Manager::CheckIfMatch() {
    if (auto* s = soundfx.get()) s->play();
    if (itemsSelected++ == 0) return;
    if (slot1.empty() || slot1 != slot2) {
        hint().answerButton([this] {
            return itemsSelected != 1 ? std::string() : slot1.empty() ? "Upper_" + slot2 : "Lower_" + slot1;
        });
        StopShake();
        feedback().wrong(nullptr, kFeedbackDelay);
        return;
    }
    engine().instantiate("Prefabs/Fireworks", fingerPos_Upper);
    engine().instantiate("Prefabs/Fireworks", fingerPos_Lower);
    feedback().chime();
    for (zb::Object* o : engine().findAllTagged(slot1)) o->destroy();
    StopShake();
    ++score;
    Next next = afterScore(score, kTarget);
    if (next == Next::Win) callLater("EndGame", kEndDelay);
    if (next == Next::Praise) feedback().point(kFeedbackDelay);
}

void AlphabetBears_Manager::StopShake() {
    slot1.clear();
    slot2.clear();
    itemsSelected = 0;
    for (auto& t : tweenRotations)
        if (auto* tw = t.get()) tw->setEnabled(false);
    for (auto& c : cards)
        if (auto* o = c.get()) o->setLocalRotation({0, 0, 0});
}

void AlphabetBears_Manager::EndGame() { feedback().win(0); }
