// The number books: the child drags ten numbered books onto their places on the shelf; each
// book put in place says its number, and the tenth wins.
#pragma once
#include <string>

#include "framework/minigame.h"

class Bookshelf_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Bookshelf_Manager>& b);

    static constexpr int kBooks = 10;

    // Fields, in declaration order.
    int score = 0;                        // books on the shelf
    zb::Weak<zb::AudioSource> narration;  // spoken numbers

    // A book reached its place; id is its number as decimal text.
    void CorrectMatch(const std::string& id);
};
