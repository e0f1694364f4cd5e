// The letter eggs: the child taps two eggs; two of the same letter hatch away with fireworks,
// two different ones close again. Eight pairs win. Each tapped egg's letter is spoken.
#pragma once
#include <string>

#include "framework/pair_taps.h"
#include "minigames/dinosaurs/dino_scoring.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

class AlphaEgg_Manager : public DinoScoringGame {
public:
    static void bind(zb::Binder<AlphaEgg_Manager>& b);
    AlphaEgg_Manager();

    // Fields, in declaration order (score comes from the scoring base).
    int selectedBlocks = 0;               // eggs tapped in this try (0 to 2)
    zb::Weak<zb::Object> selectedBlock1;  // the first and second egg of the try
    zb::Weak<zb::Object> selectedBlock2;
    std::string id1;  // their letters
    std::string id2;
    zb::Vec3 finger1Pos;  // where the two taps touched (world)
    zb::Vec3 finger2Pos;
    zb::Weak<zb::AudioSource> soundfx;    // the tap on an egg (scene)
    zb::Weak<zb::AudioSource> narration;  // the letters (scene)

    static constexpr DinoScoreRules kRules{8, 0.0f, 0.35f};

    // An egg (block, letter id) was tapped: the first of a try shakes, the second is compared.
    void BlockInput(zb::Object* block, const std::string& id);
    // Compares the two eggs of the try: a pair hatches away, anything else is a mistake.
    void CheckForMatch();
    // Both eggs of the try stop shaking, stand straight and can be tapped again.
    void ResetBlocks();

private:
    // The try of two taps, on the fields above.
    PairTaps pair();
};
