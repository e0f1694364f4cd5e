// The colour drop games of the trucks pack (barrels, garages, trucks to load): every item goes
// onto the barrel, garage or truck of its colour, the colour is spoken on pick-up when there is
// a line for it, every correct drop is praised (the winning one too) and the target wins.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

// Targets of one game of the family.
struct ColourDropTargets {
    int normal;  // correct drops that win with the level flag on
    int easy;    // ... and with it off
};

class ColourDropGame : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<ColourDropGame>& b);

    // Fields, in declaration order.
    int score = 0;
    zb::Weak<zb::AudioSource> narration;  // colour words on pick-up (scene)
    int winningNumber = 0;                // fixed when the scene starts

    static constexpr float kWinDelay = 0.5f;

    void started() override;
    void CorrectMatch();
    // Speaks the colour, only when the line exists.
    void AudioWhenDragged(const std::string& id);

    const ColourDropTargets& targets() const { return targets_; }

protected:
    explicit ColourDropGame(const ColourDropTargets& targets) : targets_(targets) {}

private:
    ColourDropTargets targets_;
};
