// Feeding the patient: the message asks for 3 to 10 sweets; the child drags sweets to the
// patient, who says yummy each time; at the number asked the patient smiles and jumps.
#pragma once
#include "framework/counting_task.h"
#include "framework/minigame.h"
#include "minigames/doctor/feeding_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"

class FeedSweet_Manager : public MiniGame {
public:
    static void bind(zb::Binder<FeedSweet_Manager>& b);
    static constexpr const char* kItemRef = "feedSweetRef";
    static constexpr int kFewest = 3;  // sweets asked for: kFewest to kMost
    static constexpr int kMost = 10;
    static constexpr float kEndDelay = 2.0f;

    // Fields, in declaration order.
    int winningNumber = 0;
    int score = 0;
    zb::Weak<zb::Label> gameMessage;      // the request (scene)
    zb::Weak<zb::Picture> kidTexture;     // the patient (scene)
    zb::Weak<zb::PositionTween> jump;     // the patient's happy jump (scene)
    zb::Weak<zb::AudioSource> soundfx;    // the yummy lines and the cure sound (scene)
    zb::Weak<zb::Label> scoreLabel;       // sweets given so far (scene)
    zb::Weak<zb::AudioSource> narration;  // the spoken task with its number (scene)

    // True once the number asked for has been given: more are not taken.
    bool full() const override { return score >= winningNumber; }

    void started() override;
    // A sweet given; sweets past the number asked for are not counted.
    void CheckScore();
    void EndGame();
    // Says the task with its number; a second press starts it over.
    void PlayUserMessage();
};

DOCTOR_MARKER(Surface_Sweets);

class Drag_Sweets : public FeedingDrag<FeedSweet_Manager, Surface_Sweets> {
public:
    static void bind(zb::Binder<Drag_Sweets>& b) { b.inherit<FeedingDrag>(); }
};
