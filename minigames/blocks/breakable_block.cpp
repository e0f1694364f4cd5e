#include "minigames/blocks/breakable_block.h"

#include "platform/core/object.h"

namespace {

// Shows the dust object; when it is already shown, hides and shows it so the burst restarts.
void restart(const zb::Weak<zb::Object>& dust) {
    zb::Object* d = dust.get();
    if (!d) return;
    d->setActive(false);
    d->setActive(true);
}

}  // namespace

void BreakableBlock::bind(zb::Binder<BreakableBlock>& b) {
    b.field("tapCounter", &BreakableBlock::tapCounter);
    b.field("thisTexture", &BreakableBlock::thisTexture);
}

void BreakableBlock::started() { thisTexture = object()->get<zb::Picture>(); }

bool BreakableBlock::crack(const zb::Weak<zb::AudioSource>& hitSound, const zb::Weak<zb::Object>& dust) {
    if (tapCounter >= kTapsToBreak) return false;  // already broken, waiting for the destroy
    ++tapCounter;
    if (auto* fx = hitSound.get()) fx->play();
    auto* picture = thisTexture.get();
    if (tapCounter == 1) {
        if (picture) picture->setTexture(kStage2);
        if (auto* d = dust.get()) d->setActive(true);
        return false;
    }
    if (tapCounter == 2) {
        if (picture) picture->setTexture(kStage3);
        restart(dust);
        return false;
    }
    restart(dust);
    return true;
}
