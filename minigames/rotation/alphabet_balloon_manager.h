// The alphabet balloons: every balloon carries a different random letter, a target letter
// is shown, and the child pops the balloon that carries it. Four pops win.
#pragma once
#include <string>
#include <vector>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"

class AlphabetBalloon_Manager : public MiniGame {
public:
    static void bind(zb::Binder<AlphabetBalloon_Manager>& b);

    // Fields, in declaration order.
    std::vector<zb::Weak<zb::Object>> alphabetGos;  // the balloons (scene)
    std::vector<std::string> alphabet;              // letters still free for a balloon
    std::vector<std::string> selectedLetters;       // letters on balloons not yet asked for
    zb::Weak<zb::Label> targetLabel;                // shows the letter asked for (scene)
    std::string lastLetter;                         // the letter just popped
    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;    // pop sound (scene)
    zb::Weak<zb::AudioSource> narration;  // spoken letters (scene)

    static constexpr int kTarget = 4;

    void started() override;

    // A balloon was tapped: go is the balloon's object.
    void CheckIfMatch(const std::string& id, zb::Object* go);
    // Takes a random letter off `alphabet` ("" and logged when none is left).
    std::string AssignLetter();
    // Takes a random letter off `selectedLetters` ("" and logged when none is left).
    std::string AssignTargetLetter();
    void ScoredAPoint();
    void PlayNarration();

private:
    std::string targetText() const;
    void showTarget(const std::string& letter);
};
