// Feeding the dinosaur: its bubble shows the food it wants (never the same food twice in a
// row) and only that food can be dropped into its mouth; each meal shows a tick, six win.
#pragma once
#include <string>
#include <vector>

#include "framework/surface_generic.h"
#include "minigames/dinosaurs/dino_scoring.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/sprite.h"

class DinoFood_Manager : public DinoScoringGame {
public:
    static void bind(zb::Binder<DinoFood_Manager>& b);
    DinoFood_Manager();

    // Fields, in declaration order (score comes from the scoring base).
    std::string atlas;                // folder of the food pictures (scene)
    zb::Weak<zb::Sprite> foodSprite;  // the food asked for (scene)
    zb::Weak<zb::Sprite> chicken;     // the three foods (scene)
    zb::Weak<zb::Sprite> cupcake;
    zb::Weak<zb::Sprite> steak;
    zb::Weak<Surface_Generic> dinoSurface;    // the dinosaur's mouth (scene)
    int ranNum = 0;                           // the current request, 1 to 3
    int previousRan = 0;                      // the request before it (0 before the first)
    std::vector<zb::Weak<zb::Object>> ticks;  // one per meal, hidden at first (scene, at least 6)
    zb::Weak<zb::AudioSource> soundfx;        // munching (scene)

    static constexpr DinoScoreRules kRules{6, 0.0f, 0.7f};
    // The surface id once the dinosaur is full: no food carries it.
    static constexpr const char* kFull = "jgfkgj";

    void started() override;
    // Draws the next request (1 chicken, 2 steak, 3 cupcake), never the one before.
    void PickRandomFood();
    // A food was dropped into the mouth.
    void CorrectMatch();
};
