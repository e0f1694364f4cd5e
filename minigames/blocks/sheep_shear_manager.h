// Shearing sheep: the sign and the voice ask for a number of sheep (4 to 9); each tapped sheep
// is shorn and the count shows on the board; the asked number wins at once.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

class SheepShear_Manager : public MiniGame {
public:
    static void bind(zb::Binder<SheepShear_Manager>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> soundfx;    // the snip of the shears (scene)
    zb::Weak<zb::AudioSource> narration;  // the instruction (scene)
    int winningNumber = 0;                // sheep asked for, drawn when the scene starts
    zb::Weak<zb::Label> gameMessage;      // shows the request (scene)
    int score = 0;
    zb::Weak<zb::Label> scoreText;  // shows the count (scene)

    static constexpr int kFewest = 4;  // sheep asked for: kFewest to kMost
    static constexpr int kMost = 9;
    static constexpr float kPraiseDelay = 0.5f;

    void started() override;
    // A sheep was shorn.
    void ScoredAPoint();
    // Starts the instruction: "Tap", the number, "sheep!".
    void PlayUserMessage();
    zb::Routine UserMessage();
    // Plays soundfx (nothing calls it).
    void HitSound();
};
