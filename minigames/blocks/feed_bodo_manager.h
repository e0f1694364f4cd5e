// Feeding Bodo: the sign and the voice ask for a number of treats (4 to 9); every treat
// dropped on Bodo is counted aloud and on the counter, and the asked number wins. A treat
// given after that goes back to its place.
#pragma once
#include <string>

#include "framework/counting_game.h"

class FeedBodo_Manager : public CountingGame {
public:
    static void bind(zb::Binder<FeedBodo_Manager>& b);

    // Fields beside the counting game's, in declaration order.
    zb::Weak<zb::Label> counter;        // shows the count (scene)
    zb::Weak<zb::AudioSource> soundfx;  // munch (scene)

    static constexpr int kFewest = 4;  // treats asked for: kFewest to kMost
    static constexpr int kMost = 9;

    FeedBodo_Manager() : CountingGame(kFewest, kMost) {}

    // True once Bodo has had the number asked for: more treats are not taken.
    bool full() const override { return gameWin; }

protected:
    std::string request() const override;
    // "Feed Bodo! Count to", then the number.
    zb::Routine UserMessage() override;
    // The count on the counter and the munch.
    void counted() override;
};
