// The heartbeat: the child presses start, watches the heart flash and hears it beat 3 to 10
// times, then taps the number of beats among four. The first right answer ends the game.
#pragma once
#include <vector>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"

class HeartBeat : public MiniGame {
public:
    static void bind(zb::Binder<HeartBeat>& b);
    static constexpr int kFewest = 3;  // beats: kFewest to kMost
    static constexpr int kMost = 10;
    static constexpr float kBeatDelay = 1.0f;    // from a flash to its beat
    static constexpr float kFlashPeriod = 2.0f;  // from a flash to the next

    // Fields, in declaration order.
    zb::Weak<zb::ColorTween> heartFlash;  // the flash (scene)
    zb::Weak<zb::Picture> heartTexture;   // the heart (scene; no rule reads it)
    int numberOfFlashesRequired = 0;
    int flashCounter = 0;
    zb::Weak<zb::Button> startButtton;  // (scene)
    std::vector<int> oneToTenList;
    std::vector<zb::Weak<zb::Label>> numberLabels;    // 4 (scene); label 0 is the right one
    std::vector<zb::Weak<zb::Object>> numberObjects;  // the 4 answers (scene)
    std::vector<zb::Vec3> positionsList;
    std::vector<zb::Vec3> newObjectPosition;  // 4 (scene)
    zb::Weak<zb::AudioSource> soundfx;        // the beat (scene)

    void started() override;
    void StartPressed();
    void FlashHeart();
    void HeartBeatSound();
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void RandomizeObjectPositions();

    // True once the right answer was given.
    bool answered() const { return answered_; }

private:
    bool answered_ = false;  // the right answer was given: the game has ended
};
