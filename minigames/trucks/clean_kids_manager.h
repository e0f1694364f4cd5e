// Cleaning the kids: the message and the voice ask for a number of muddy kids (4 to 10, or
// 3 to 6 with the level flag off); every kid tapped turns clean and is counted aloud, and the
// number asked for wins at once.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

class CleanKids_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<CleanKids_Manager>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> soundfx;    // splash of a kid washed (scene)
    zb::Weak<zb::AudioSource> narration;  // the instruction and the count (scene)
    int winningNumber = 0;                // kids to clean, drawn when the scene starts
    zb::Weak<zb::Label> gameMessage;      // the written task (scene)
    int score = 0;
    bool gameWon = false;  // taps are ignored once set

    static constexpr int kNormalFewest = 4, kNormalMost = 10;  // kids asked for, both ends included
    static constexpr int kEasyFewest = 3, kEasyMost = 6;

    void started() override;

    // Starts the instruction unless the narration is already speaking.
    void PlayUserMessage();
    // The instruction: "..._1", the number, "..._2", each after the previous one.
    zb::Routine UserMessage();
    // The splash and the count this tap reaches.
    void HitSound();
    void ScoredAPoint();
};
