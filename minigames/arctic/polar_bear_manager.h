// The polar bear's teeth: the bear has lost one to five of its seven teeth. The start button
// counts the teeth left aloud, one pulsing tooth at a time; the child taps how many are left.
#pragma once
#include <vector>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"

class PolarBearManager : public MiniGame {
public:
    static void bind(zb::Binder<PolarBearManager>& b);

    std::vector<zb::Weak<zb::ScaleTween>> teethTween;  // one pulse a tooth, 7 (scene)
    std::vector<zb::Weak<zb::Object>> teeth;           // the teeth left, in order
    std::vector<zb::Weak<zb::Object>> teethObjects;    // the 7 teeth (scene)
    zb::Weak<zb::AudioSource> soundfx;                 // the counting voice (scene)
    int winningNum = 0;                                // teeth left
    int teethToRemove = 0;                             // teeth hidden
    std::vector<int> oneToTenList;
    std::vector<zb::Weak<zb::Label>> numberLabels;    // the 4 answers' labels; 0 is right (scene)
    std::vector<zb::Weak<zb::Object>> numberObjects;  // the 4 answers (scene)
    std::vector<zb::Vec3> positionsList;
    std::vector<zb::Vec3> newObjectPosition;  // 4 (scene-sized)
    zb::Weak<zb::AudioSource> narration;      // the answer spoken (scene)
    zb::Weak<zb::Object> startButton;         // starts the count (scene)

    static constexpr int kTeeth = 7;
    static constexpr int kFewestLost = 1;  // teeth lost: kFewestLost to kMostLost
    static constexpr int kMostLost = 5;
    static constexpr double kToothSeconds = 2.0;
    static constexpr float kPraiseDelay = 1.0f;
    static constexpr float kWinDelay = 1.8f;

    void started() override;

    void StartButtonPressed();
    // Counts again from the first tooth left, every tooth back at its rest size.
    void CallScaleTeeth();
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void RandomizeObjectPositions();
    zb::Routine ScaleTeeth();

    bool counting() const { return counting_ != 0; }

private:
    void startCount();
    void stopCount();
    // ScaleTeeth as count number `run`; clears the live count when it ends as the live one.
    zb::Routine countTeeth(unsigned run);

    zb::RoutineId counting_ = 0;
    unsigned countRuns_ = 0;  // counts started so far; the last is the live one
    bool running_ = false;    // the live count has not ended
};
