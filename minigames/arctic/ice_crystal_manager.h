// Ice crystals: eight crystals go onto the surfaces with their id; a matched crystal stays on
// its shadow, and the eighth wins.
#pragma once
#include "framework/drop_places.h"
#include <string>

#include "framework/minigame.h"
#include "minigames/arctic/arctic_drag.h"

class IceCrystal_Manager : public MiniGame {
public:
    static void bind(zb::Binder<IceCrystal_Manager>& b);

    int score = 0;

    static constexpr int kCrystals = 8;
    static constexpr float kPraiseDelay = 0.7f;
    static constexpr float kWinDelay = 0.7f;

    void CorrectMatch();
    void EndGame();
};

// One crystal: recognises its surface by the id of a Surface_Generic, and stays there once matched.
class Drag_IceCrystals : public ArcticDrag {
public:
    static void bind(zb::Binder<Drag_IceCrystals>& b);

    std::string id;  // matched with the surface's id (scene)

    void CorrectMatch();
    void release(zb::Object* under) override;
    zb::Object* rightPlace() const override { return openSurfaceFor(engine(), id, object()->worldPosition()); }
};
