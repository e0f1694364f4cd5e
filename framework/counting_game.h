// A game that asks for a number of things: the number is drawn when the scene starts, shown on
// the sign and asked for by the voice; each thing given is counted aloud, the asked number
// wins, and nothing is counted after that. A game says what its sign and its voice say and,
// if it has one, its own sign of one more counted.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

class CountingGame : public MiniGame {
public:
    // Binds the fields and operations below; a game's bind says `b.inherit<CountingGame>()`.
    static void bind(zb::Binder<CountingGame>& b);

    // Fields, in declaration order.
    bool gameWin = false;  // nothing is counted once set
    int score = 0;
    int winningNumber = 0;                // the number asked for, drawn when the scene starts
    zb::Weak<zb::Label> gameMessage;      // shows the request (scene)
    zb::Weak<zb::AudioSource> narration;  // instruction and counting (scene)

    static constexpr float kPraiseDelay = 0.5f;
    static constexpr float kWinDelay = 0.7f;

    void started() override;
    // One more counted: said aloud, praised, or at the number asked for, the win.
    void CorrectMatch();
    // Starts the instruction over instead of speaking over it.
    void PlayUserMessage();

protected:
    // The number asked for is drawn from fewest to most.
    CountingGame(int fewest, int most) : fewest_(fewest), most_(most) {}
    // The sign's text for `winningNumber`.
    virtual std::string request() const = 0;
    // Routine: the spoken instruction.
    virtual zb::Routine UserMessage() = 0;
    // The game's own sign of one more counted, before the chime.
    virtual void counted() {}

private:
    int fewest_;
    int most_;
};
