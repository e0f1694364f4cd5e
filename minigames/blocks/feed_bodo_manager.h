// Feeding Bodo: the sign and the voice ask for a number of treats (4 to 9); every treat
// dropped on Bodo is counted aloud and on the counter, and the asked number wins. A treat
// given after that goes back to its place.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

class FeedBodo_Manager : public MiniGame {
public:
    static void bind(zb::Binder<FeedBodo_Manager>& b);

    // Fields, in declaration order.
    bool gameWin = false;                 // drops are ignored once set
    int score = 0;
    int winningNumber = 0;                // treats asked for, drawn when the scene starts
    zb::Weak<zb::Label> gameMessage;      // shows the request (scene)
    zb::Weak<zb::Label> counter;          // shows the count (scene)
    zb::Weak<zb::AudioSource> narration;  // instruction and counting (scene)
    zb::Weak<zb::AudioSource> soundfx;    // munch (scene)

    static constexpr int kFewest = 4;     // treats asked for: kFewest to kMost
    static constexpr int kMost = 9;
    static constexpr float kPraiseDelay = 0.5f;
    static constexpr float kWinDelay = 0.7f;

    // True once Bodo has had the number asked for: more treats are not taken.
    bool full() const override { return gameWin; }

    void started() override;
    void CorrectMatch();
    // Starts the instruction: "Feed Bodo! Count to", then the number.
    void PlayUserMessage();
    zb::Routine UserMessage();
};
