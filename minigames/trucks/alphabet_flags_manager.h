// The flag pairs: flags with letters fly on the ship's lines. The child taps two flags; two of
// one letter burst into fireworks at both taps and go, two letters stop wobbling and stand
// straight again. Eight pairs win (four with the level flag off).
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "framework/pair_taps.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

class AlphabetFlags_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<AlphabetFlags_Manager>& b);

    // Fields, in declaration order.
    int selectedBlocks = 0;  // flags selected now: 0, 1 or 2
    zb::Weak<zb::Object> selectedBlock1, selectedBlock2;
    std::string id1, id2;                 // letters of the selected flags
    zb::Vec3 finger1Pos, finger2Pos;      // world points of the two taps
    int score = 0;                        // pairs found
    zb::Weak<zb::AudioSource> soundfx;    // tap sound (scene)
    zb::Weak<zb::AudioSource> narration;  // spoken letters (scene)
    int winningNumber = 0;                // pairs that win, fixed when the scene starts
    bool alphabetAudio = true;            // say the letter of every tapped flag

    static constexpr int kNormalPairs = 8;
    static constexpr int kEasyPairs = 4;
    static constexpr float kWinDelay = 0.35f;

    void started() override;

    // A flag was tapped (two arguments: a direct call from the flag, not by name).
    void BlockInput(zb::Object* block, const std::string& id);
    void CheckForMatch();
    void ResetBlocks();

private:
    // The try of two taps, on the fields above.
    PairTaps pair();
};
