// The colour board: the child picks a brush and taps the shape meant to have that colour;
// the shape is shown coloured and the colour spoken. Nine coloured shapes win.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/vec.h"

class ColourBoard_Manager : public MiniGame {
public:
    static void bind(zb::Binder<ColourBoard_Manager>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> narration;  // spoken colour names (scene)
    int winningNumber = 9;
    int score = 0;
    bool gameWon = false;               // all input is ignored once set
    zb::Weak<zb::AudioSource> soundfx;  // brush pick sound (scene)
    std::string activeColour = "red";
    zb::Weak<zb::Object> displayColour;  // the marker on the selected brush (scene)

    // The brushes: each selects its colour and moves the marker onto itself.
    void RedBrush();
    void YellowBrush();
    void PurpleBrush();
    void BlueBrush();
    void GreenBrush();
    void OrangeBrush();

    void HitSound();
    void ScoredAPoint();

private:
    void pick(const char* colour, const zb::Vec3& markerAt);
};

// The shapes of the board: the colour each one is meant to have and its coloured picture.
struct ColourBoardShape {
    const char* id;
    const char* colour;
    const char* picture;
};
// The entry for a shape id, or null when the board has no such shape.
const ColourBoardShape* findColourBoardShape(const std::string& id);
