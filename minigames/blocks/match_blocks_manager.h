// Block pairs: the child taps two blocks; two equal ones burst into fireworks and go, two
// different ones are a try-again and settle back. Eight pairs win at once.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "framework/pair_taps.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

class MatchBlocks_Manager : public MiniGame {
public:
    static void bind(zb::Binder<MatchBlocks_Manager>& b);

    // Fields, in declaration order.
    int selectedBlocks = 0;  // 0, 1 or 2 blocks chosen
    zb::Weak<zb::Object> selectedBlock1;
    zb::Weak<zb::Object> selectedBlock2;
    std::string id1;
    std::string id2;
    zb::Vec3 finger1Pos;  // world touch points of the two taps
    zb::Vec3 finger2Pos;
    int score = 0;                      // pairs found
    zb::Weak<zb::AudioSource> soundfx;  // the tap sound (scene)

    static constexpr int kTarget = 8;

    // A block was tapped.
    void BlockInput(zb::Object* block, const std::string& id);
    void CheckForMatch();
    // Both chosen blocks back to rest and tappable again.
    void ResetBlocks();

private:
    // The try of two taps, on the fields above.
    PairTaps pair();
};
