// Paint the igloos: four igloos, one a colour, stand on four places in a random order, each
// drawn at the size of its place. The right paint colours an igloo and switches its button off.
#pragma once
#include <vector>

#include "minigames/arctic/brush_colouring_game.h"
#include "platform/ui/button.h"

class PaintIgloo_Manager : public BrushColouringGame {
public:
    static void bind(zb::Binder<PaintIgloo_Manager>& b);

    std::vector<zb::Weak<zb::Object>> igloos;   // the 4 igloos (scene)
    std::vector<zb::Vec3> positionsList;        // working list of the shuffle
    std::vector<zb::Vec3> newObjectPosition;    // 4 places, one an igloo (scene-sized)
    std::vector<zb::Vec3> positionsToSetScale;  // the igloos' scene places, 0 to 3 (scene-sized)
    zb::Weak<zb::Picture> blueIglooTex, redIglooTex, greenIglooTex, yellowIglooTex;  // (scene)
    zb::Weak<zb::Button> blue, red, green, yellow;                                   // the igloos' buttons (scene)

    // The size of an igloo on each place, 0 to 3.
    static constexpr float kPlaceScales[4] = {1.9f, 1.9f, 1.45f, 1.58f};

    void started() override;

    void BlueIglooPressed();
    void RedIglooPressed();
    void GreenIglooPressed();
    void YellowIglooPressed();
    void TryAgain();
    void CorrectAnswer();
    void RandomizeObjectPositions();

private:
    void paint(const std::string& color, zb::Weak<zb::Picture>& tex, zb::Weak<zb::Button>& button);
};
