// Lighting torches: the sign and the voice ask for a number of torches (4 to 10); each tapped
// torch lights and is counted aloud (`CorrectMatch`); the asked number wins.
#pragma once
#include <string>

#include "framework/counting_game.h"

class Torch_Manager : public CountingGame {
public:
    static void bind(zb::Binder<Torch_Manager>& b);

    static constexpr int kFewest = 4;  // torches asked for: kFewest to kMost
    static constexpr int kMost = 10;

    Torch_Manager() : CountingGame(kFewest, kMost) {}

protected:
    std::string request() const override;
    // "Tap", the number, "torches!".
    zb::Routine UserMessage() override;
};
