// What time is it: a clock shows a whole hour; the child taps the matching time among three.
// The first right answer ends the game.
#pragma once
#include <string>
#include <vector>

#include "framework/minigame.h"
#include "framework/spoken_choices.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

class WhatTime : public MiniGame {
public:
    static void bind(zb::Binder<WhatTime>& b);
    static constexpr int kEarliest = 1;  // hours shown: kEarliest to kLatest
    static constexpr int kLatest = 11;

    // Fields, in declaration order.
    int winningTime = 0;
    zb::Weak<zb::Picture> clock;                    // (scene)
    std::vector<zb::Weak<zb::Label>> numberLabels;  // 3 (scene); label 0 is the right one
    std::vector<zb::Weak<zb::Object>> choiceBoxes;  // the 3 answers (scene)
    std::vector<int> oneToElevenList;
    std::vector<zb::Vec3> positionsList;
    std::vector<zb::Vec3> newObjectPosition;  // 3 (scene)
    // Beside each label's words, a small clock at its hour, so the answer can be picked by
    // its look; after the question each answer is read out once.
    std::vector<zb::Weak<zb::Picture>> choiceClocks;  // 3, one beside each label (scene)
    zb::Weak<zb::AudioSource> question;               // the spoken question (scene)
    zb::Weak<zb::AudioSource> narration;              // reads the answers (scene)

    void started() override;
    void CorrectAnswer();
    void WrongAnswer();
    void RandomizeObjectPositions();
    // "One O'Clock" .. "Ten O'Clock"; every other number reads "Eleven O'Clock".
    static std::string ConvertNumberToTime(int n);
    // The hour a label shows (0 for none).
    static int hourOf(const std::string& text);

    // True once the right answer was given.
    bool answered() const { return answered_; }

private:
    bool answered_ = false;              // the right answer was given: the game has ended
    std::vector<SpokenChoice> choices_;  // what the answers' reading covers
};
