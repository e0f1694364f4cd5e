// Pop the snowflakes: the message asks for 3 to 10 flakes; every pop is counted aloud, and the
// asked number wins.
#pragma once
#include "framework/counting_task.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/label.h"

class SnowFlake_Manager : public MiniGame {
public:
    static void bind(zb::Binder<SnowFlake_Manager>& b);

    int winningNumber = 0;                // drawn when the scene starts
    zb::Weak<zb::Label> gameMessage;      // the request (scene)
    zb::Weak<zb::AudioSource> soundfx;    // the pop (scene)
    zb::Weak<zb::AudioSource> narration;  // the count (scene)
    int score = 0;

    static constexpr int kFewest = 3;  // flakes asked for: kFewest to kMost
    static constexpr int kMost = 10;
    static constexpr float kPraiseDelay = 0.5f;
    static constexpr float kWinDelay = 1.0f;

    // True once the number asked for is popped: further flakes stay.
    bool full() const override { return score >= winningNumber; }

    void started() override;
    // A flake popped; flakes past the number asked for are not counted.
    void CheckScore();
    void EndGame();
    // Says the task with its number; a second press starts it over.
    void PlayUserMessage();
};

// One snowflake; its button pops it.
class DestroySnowFlake : public zb::Component {
public:
    static void bind(zb::Binder<DestroySnowFlake>& b);
    void SnowFlake_Pressed();
};
