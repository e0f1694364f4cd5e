// Toast marshmallows: the message asks for 3 to 7 marshmallows; each one dropped on the stick
// over the fire stays where it landed, and the asked number wins and puts the fire out.
#pragma once
#include "framework/counting_task.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "minigames/arctic/arctic_drag.h"
#include "platform/core/handle.h"
#include "platform/ui/label.h"

class Marshmellow_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Marshmellow_Manager>& b);

    int score = 0;
    int requiredMarshmellows = 0;         // drawn when the scene starts
    zb::Weak<zb::Label> gameMesage;       // the request (scene)
    zb::Weak<zb::Object> fire;            // the camp fire, put out after the win (scene)
    zb::Weak<zb::AudioSource> narration;  // the spoken task with its number (scene)

    static constexpr int kFewest = 3;  // marshmallows asked for: kFewest to kMost
    static constexpr int kMost = 7;
    static constexpr float kPraiseDelay = 0.7f;
    static constexpr float kWinDelay = 0.7f;
    static constexpr float kFireOutDelay = 0.9f;

    void started() override;
    // A marshmallow on the stick; those past the number asked for are not counted.
    void CheckScore();
    void EndGame();
    void StopFire();
    // Says the task with its number; a second press starts it over.
    void PlayUserMessage();
    // True once the number asked for is on the stick.
    bool full() const override { return score >= requiredMarshmellows; }
    // Where the marshmallow counted as number `n` (from 1) sits on the stick: the most that
    // can be asked for fit side by side from its left end, so none covers another.
    zb::Vec3 placeOnStick(const zb::Object& stick, int n) const;
};

// A marshmallow: dropped on the stick (a Surface_Cookie) it counts and takes the next place
// along the stick, never to be picked up again; once the stick holds the number asked for,
// another one goes back where it came from.
class Drag_Marshmellow : public ArcticDrag {
public:
    static void bind(zb::Binder<Drag_Marshmellow>& b);

    zb::Weak<Marshmellow_Manager> marshmellowRef;  // the scene's manager (scene)

    void release(zb::Object* under) override;
    zb::Object* rightPlace() const override;  // the one place every item goes
};
