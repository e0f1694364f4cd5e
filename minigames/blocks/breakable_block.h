// A block that breaks in three taps: cracked on the first, more cracked on the second, gone on
// the third, with its dust burst each time. The two block-breaking games' taps build on it.
#pragma once
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/picture.h"

class BreakableBlock : public zb::Component {
public:
    static void bind(zb::Binder<BreakableBlock>& b);

    // Fields, in declaration order (managerRef sits between thisTexture and id in subclasses).
    int tapCounter = 0;                 // taps so far
    zb::Weak<zb::Picture> thisTexture;  // own picture, found when the scene starts

    static constexpr int kTapsToBreak = 3;
    static constexpr const char* kStage2 = "Textures/BreakBlocks/block_stage2";
    static constexpr const char* kStage3 = "Textures/BreakBlocks/block_stage3";

    void started() override;

protected:
    // One counted tap: plays the hit sound, cracks the block and bursts its dust; true on the
    // tap that breaks it, after which the caller scores and the block is destroyed.
    bool crack(const zb::Weak<zb::AudioSource>& hitSound, const zb::Weak<zb::Object>& dust);
};
