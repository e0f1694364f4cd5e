// The two fossil games: the child lays four bones (head, ribs, tail, feet) onto a skeleton's
// outline; with the fourth the bones give way to the whole dinosaur and fireworks.
#pragma once
#include "minigames/dinosaurs/dino_scoring.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/picture.h"

class FossilGame : public DinoScoringGame {
public:
    static void bind(zb::Binder<FossilGame>& b);

    // Fields, in declaration order (score comes from the scoring base).
    zb::Weak<zb::Picture> dinoTex;      // the skeleton's outline, the dinosaur at the end (scene)
    zb::Weak<zb::AudioSource> soundfx;  // the dinosaur's roar at the end (scene)
    zb::Weak<zb::Object> head;          // the four bones (scene)
    zb::Weak<zb::Object> tail;
    zb::Weak<zb::Object> feet;
    zb::Weak<zb::Object> ribs;
    zb::Weak<zb::Object> fireworks;  // hidden until the end (scene)

    static constexpr DinoScoreRules kRules{4, 0.0f, 1.0f};

    // A bone was laid in its place.
    void CorrectMatch();

protected:
    explicit FossilGame(const char* wholeDino) : DinoScoringGame(kRules), wholeDino_(wholeDino) {}

private:
    const char* wholeDino_;  // picture of the finished dinosaur
};
