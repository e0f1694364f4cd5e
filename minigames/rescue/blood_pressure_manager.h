// The blood-pressure machine: it shows three or four numbers, one on each box, and the child
// drags the number cards onto the boxes that show them. Each card's number is spoken on pick-up.
#pragma once
#include <string>
#include <vector>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "minigames/rescue/rescue_feedback.h"
#include "framework/surface_generic.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/label.h"

class BloodPressure_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<BloodPressure_Manager>& b);

    // Fields, in declaration order.
    std::vector<int> oneToTenList;                    // the numbers still drawable
    std::vector<int> displayNumbers;                  // the drawn numbers (scene-sized, at least 4)
    std::vector<zb::Weak<Surface_Generic>> surfaces;  // one per box, in box order (scene)
    zb::Weak<zb::Object> purplebox_normal;            // the fourth box, shown on normal only (scene)
    zb::Weak<zb::Label> labelDisplay;                 // the machine's screen (scene)
    zb::Weak<zb::AudioSource> soundfx;                // a card in place (scene)
    zb::Weak<zb::AudioSource> narration;              // the spoken numbers (scene)
    int score = 0;
    int targetScore = 0;  // fixed when the scene starts: one per box

    static constexpr int kNormalTarget = 4;
    static constexpr int kEasyTarget = 3;
    static constexpr RescueTiming kTiming{0.0f, 0.7f};
    static constexpr int kHighest = 9;  // the numbers drawn are 1 to kHighest

    void started() override;
    // Box arrayPos takes the number: its surface id becomes the number's text, and a label on
    // the box (if it has one) shows it.
    void SetSurfaceID(int arrayPos, int ranNum);
    void CorrectMatch();
    void AudioWhenDragged(const std::string& id);
};
