// Lighting torches: the sign and the voice ask for a number of torches (4 to 10); each tapped
// torch lights and is counted aloud; the asked number wins.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

class Torch_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Torch_Manager>& b);

    // Fields, in declaration order.
    bool gameWin = false;                 // taps are ignored once set
    int score = 0;
    int winningNumber = 0;                // torches asked for, drawn when the scene starts
    zb::Weak<zb::Label> gameMessage;      // shows the request (scene)
    zb::Weak<zb::AudioSource> narration;  // instruction and counting (scene)

    static constexpr int kFewest = 4;     // torches asked for: kFewest to kMost
    static constexpr int kMost = 10;
    static constexpr float kPraiseDelay = 0.5f;
    static constexpr float kWinDelay = 0.7f;

    void started() override;
    // A torch was lit.
    void CorrectMatch();
    // Starts the instruction: "Tap", the number, "torches!".
    void PlayUserMessage();
    zb::Routine UserMessage();
};
