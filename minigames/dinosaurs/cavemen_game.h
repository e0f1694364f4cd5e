// The two caveman games: five cavemen in coloured furs, and the child hands each one the thing
// of his colour (a club, a water bucket). A correct drop shows that caveman holding it; the
// colour is spoken when a thing is picked up; five correct drops win.
#pragma once
#include <string>

#include "minigames/dinosaurs/dino_scoring.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/picture.h"

class CavemenGame : public DinoScoringGame {
public:
    static void bind(zb::Binder<CavemenGame>& b);

    // Fields, in declaration order.
    zb::Weak<zb::Picture> redman;  // the five cavemen (scene)
    zb::Weak<zb::Picture> blueman;
    zb::Weak<zb::Picture> greenman;
    zb::Weak<zb::Picture> yellowman;
    zb::Weak<zb::Picture> orangeman;
    zb::Weak<zb::AudioSource> narration;  // colour words on pick-up (scene)
    zb::Weak<zb::AudioSource> soundfx;    // the game's own sound of a correct drop (scene)

    static constexpr DinoScoreRules kRules{5, 0.0f, 0.5f};

    // A correct drop of the thing of colour id: that caveman now holds it. An id that names no
    // caveman still counts.
    void CorrectMatch(const std::string& id);
    // A thing was picked up: its colour is spoken.
    void AudioWhenDragged(const std::string& id);

    // The caveman of a colour ("red" ... "orange"), or null for any other id.
    zb::Picture* caveman(const std::string& id) const;

protected:
    // The caveman of colour id holding the thing is the picture prefix + id + suffix.
    CavemenGame(const char* prefix, const char* suffix) : DinoScoringGame(kRules), prefix_(prefix), suffix_(suffix) {}
    // Called after the caveman's picture changed; the water buckets resize to the new picture.
    virtual void pictureChanged(zb::Picture&) {}

private:
    const char* prefix_;
    const char* suffix_;
};
