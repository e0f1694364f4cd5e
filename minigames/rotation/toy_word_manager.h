// Toy words: a toy drawn at random is shown with its word, and the child drags the word's
// letters onto their places. Each letter picked up is spoken, each letter placed is praised;
// the last one says the toy's name and wins. One manager, two word sets (isToyWords2).
#pragma once
#include <string>

#include "framework/minigame.h"

class ToyWord_Manager : public MiniGame {
public:
    static void bind(zb::Binder<ToyWord_Manager>& b);

    // Fields, in declaration order.
    int targetScore = 0;                  // letters in the chosen word
    int score = 0;                        // letters placed
    bool isToyWords2 = false;             // off: Bus or Train; on: Dog, Cat or Car
    std::string Winningtoy;               // the toy whose word is built
    zb::Weak<zb::AudioSource> narration;  // spoken letters and the toy's name

    void started() override;

    // Shows the toy "Games/ToyWords/<toy>" under "UI Root" and makes it the word to build.
    void LoadToy(const std::string& toy);
    void CorrectMatch();
    void AudioWhenDragged(const std::string& id);
};
