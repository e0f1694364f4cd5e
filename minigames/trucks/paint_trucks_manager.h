// Painting the trucks: seven white trucks, each with a dab of the colour it wants on its door;
// a paint pot dropped on a truck paints it in that colour. Seven win (five with the level flag off).
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/picture.h"

class PaintTrucks_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<PaintTrucks_Manager>& b);

    // Fields, in declaration order.
    zb::Weak<zb::Picture> redman, blueman, greenman, yellowman, orangeman, purpleman, pinkman;  // trucks (scene)
    zb::Weak<zb::AudioSource> narration;  // colour words on pick-up (scene)
    zb::Weak<zb::AudioSource> soundfx;    // paint splash (scene)
    int winningNumber = 0;                // fixed when the scene starts
    int score = 0;

    static constexpr int kNormalTarget = 7;
    static constexpr int kEasyTarget = 5;
    static constexpr float kWinDelay = 0.5f;

    void started() override;
    // Paints the truck of the colour, then counts; an unknown colour still counts.
    void CorrectMatch(const std::string& id);
    void AudioWhenDragged(const std::string& id);

private:
    zb::Picture* truckOf(const std::string& colour) const;
};
