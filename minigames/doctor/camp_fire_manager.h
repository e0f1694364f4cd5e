// The camp fire: the message asks for 2 to 6 logs; the child drags logs onto the fire, each
// one counted on the sign; each log makes the fire bigger, at the number asked it blazes up
// and Wren dances.
#pragma once
#include "framework/counting_task.h"
#include "framework/minigame.h"
#include "minigames/doctor/feeding_drag.h"
#include "minigames/doctor/surface_cookie.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/label.h"

class CampFire_Manager : public MiniGame {
public:
    static void bind(zb::Binder<CampFire_Manager>& b);
    static constexpr const char* kItemRef = "campManagerRef";
    static constexpr int kFewest = 2;  // logs asked for: kFewest to kMost
    static constexpr int kMost = 6;

    // Fields, in declaration order.
    int score = 0;
    zb::Weak<zb::Label> scoreText;        // "Logs added: n" (scene)
    zb::Weak<zb::AudioSource> soundFx;    // the log sound (scene)
    zb::Weak<zb::Label> userMessage;      // the request (scene)
    zb::Weak<zb::Object> fire;            // the flames, growing with each log (scene)
    zb::Weak<zb::AudioSource> narration;  // the spoken task with its number (scene)

    int logsRequired() const { return logsRequired_; }

    // True once the number asked for has been given: more are not taken.
    bool full() const override { return score >= logsRequired_; }

    void started() override;
    // A log on the fire; logs past the number asked for are not counted.
    void CorrectMatch();
    // Puts the flames out (bound for scenes that ask for it; the win does not).
    void StopFire();
    // The flames blaze up: their biggest, once all the logs asked for are on.
    void FireBlazes();
    // The flames grow towards the size the logs give them, their foot staying on the pit.
    void step(float dt) override;

    static constexpr float kBiggest = 1.6f;   // the flames' scale at the win
    static constexpr float kAllLogs = 1.35f;  // their scale with every log asked for on
    // Says the task with its number; a second press starts it over.
    void PlayUserMessage();

private:
    int logsRequired_ = 0;
    float size_ = 1, wanted_ = 1;  // the flames' scale, and the one they grow to
    zb::Vec3 foot_{};              // the flames' position at scale 1
    float height_ = 0;             // their drawn height at scale 1
};

// A log; the fire carries the Surface_Cookie marker.
class DragFireLog : public FeedingDrag<CampFire_Manager, Surface_Cookie> {
public:
    static void bind(zb::Binder<DragFireLog>& b) { b.inherit<FeedingDrag>(); }

protected:
    void feed(CampFire_Manager& m) override { m.CorrectMatch(); }
};
