// The fish bowl: two to six fish swim in a bowl; the child taps that number among four answers.
#pragma once
#include <vector>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/label.h"

class Fish_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Fish_Manager>& b);

    std::vector<zb::Weak<zb::Object>> fishObjects;  // at least 6, inactive until shown (scene)
    int numberOfFishInBowl = 0;                     // drawn at the start
    std::vector<int> oneToTenList;
    std::vector<zb::Weak<zb::Label>> numberLabels;    // the 4 answers' labels; 0 is right (scene)
    std::vector<zb::Weak<zb::Object>> numberObjects;  // the 4 answers (scene)
    std::vector<zb::Vec3> positionsList;
    std::vector<zb::Vec3> newObjectPosition;  // 4 (scene-sized)
    zb::Weak<zb::AudioSource> narration;      // the answer spoken (scene)

    static constexpr int kFewest = 2;  // fish: kFewest to kMost
    static constexpr int kMost = 6;
    static constexpr float kPraiseDelay = 0.5f;
    static constexpr float kWinDelay = 1.0f;

    void started() override;

    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void RandomizeObjectPositions();

private:
};
