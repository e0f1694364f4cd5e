// The patrol's toy words: a toy drawn at random is shown with its word, and the child drags the
// word's letters onto their places. Each letter picked up is spoken; the last one says the whole
// word and wins. One manager, two word lists (isToyWords2).
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"

class ToyWord_Patrol_Manager : public MiniGame {
public:
    static void bind(zb::Binder<ToyWord_Patrol_Manager>& b);

    // Fields, in declaration order.
    int targetScore = 0;                  // letters to place in the chosen word
    int score = 0;                        // letters placed
    bool isToyWords2 = false;             // on: tank, lion or chicken; off: frog or moon (scene)
    std::string winningWord;              // the word being built
    zb::Weak<zb::AudioSource> narration;  // the spoken letters (scene)
    zb::Weak<zb::AudioSource> soundfx;    // holds the whole word, said at the win (scene)

    static constexpr float kWinDelay = 0.7f;

    void started() override;
    // Shows "Games/ToyWords_Patrol/<toy>" under "UI Root", makes it the word to build and
    // readies its spoken word on soundfx.
    void LoadToy(const std::string& toy);
    void CorrectMatch();
    void AudioWhenDragged(const std::string& id);
};
