// The lamps: a counting game. It asks for 4 to 8 lamps, and every tap on a lamp lights it
// and is counted aloud; when the count reaches the number asked for, the game is won.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

class Lamps_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Lamps_Manager>& b);

    // Fields, in declaration order.
    bool gameOver = false;  // lamp taps are ignored once set
    int score = 0;
    int targetScore = 0;
    zb::Weak<zb::Label> gameMessage;      // shows the request (scene)
    zb::Weak<zb::AudioSource> soundfx;    // switch sound (scene)
    zb::Weak<zb::AudioSource> narration;  // instruction and counting lines (scene)
    int winningNumber = 0;                // the number spoken by the instruction

    static constexpr int kFewest = 4;  // lamps asked for: kFewest to kMost
    static constexpr int kMost = 8;

    void started() override;

    void CorrectMatch();
    void NumberNarration(const std::string& num);
    // Starts the instruction unless the narration is already speaking.
    void PlayUserMessage();
    // The instruction: "..._1", the number, "..._2", each when the one before has been heard
    // (a counting task: each waits its turn among the voices).
    zb::Routine UserMessage();
};
