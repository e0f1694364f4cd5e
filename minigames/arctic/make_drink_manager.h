// Make a cold drink: the message asks for 2 to 10 ice cubes; each cube dropped into the drink is
// counted on the score label, and the asked number wins.
#pragma once
#include "framework/counting_task.h"
#include "framework/minigame.h"
#include "minigames/arctic/arctic_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/label.h"

class MakeDrink_Manager : public MiniGame {
public:
    static void bind(zb::Binder<MakeDrink_Manager>& b);

    int score = 0;
    zb::Weak<zb::Label> scoreLabel;       // the cubes in the drink so far (scene)
    zb::Weak<zb::Label> gameMessage;      // the request (scene)
    int requiredIce = 0;                  // drawn when the scene starts
    zb::Weak<zb::AudioSource> soundfx;    // the plop of a cube (scene)
    zb::Weak<zb::AudioSource> narration;  // the spoken task with its number (scene)

    static constexpr int kFewest = 2;  // cubes asked for: kFewest to kMost
    static constexpr int kMost = 10;
    static constexpr float kChimeDelay = 0.2f;
    static constexpr float kPraiseDelay = 0.5f;
    static constexpr float kWinDelay = 0.7f;

    // True once the number asked for is in the drink: more cubes are not taken.
    bool full() const override { return score >= requiredIce; }

    void started() override;
    // A cube in the drink; cubes past the number asked for are not counted.
    void CheckScore();
    void EndGame();
    // Says the task with its number; a second press starts it over.
    void PlayUserMessage();
};

// An ice cube of the drink game: into the drink (a Surface_Cookie) it counts and stays in the
// glass, smaller, beside the cubes before it, where it can no longer be picked up.
class Drag_iceCube : public ArcticDrag {
public:
    static void bind(zb::Binder<Drag_iceCube>& b);

    zb::Weak<MakeDrink_Manager> makeDrinkRef;  // the scene's manager (scene)

    void release(zb::Object* under) override;
    zb::Object* rightPlace() const override;  // the one place every item goes

    static constexpr float kInGlass = 0.55f;  // a cube's scale in the glass

private:
    // Its place among the cubes in the glass: the n-th (from 1), three to a layer from the bottom.
    void settleInGlass(zb::Object& glass, int n);
};
