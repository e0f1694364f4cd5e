// Lolly flavours: four lollies (a star, a rocket, a heart and a face) each need their own paint;
// the right paint colours a lolly, and a coloured lolly counts once.
#pragma once
#include <set>
#include <string>

#include "minigames/arctic/brush_colouring_game.h"

class LolliesFlavour_Manager : public BrushColouringGame {
public:
    static void bind(zb::Binder<LolliesFlavour_Manager>& b);

    zb::Weak<zb::Picture> star, rocket, heart, face;  // the lollies' pictures (scene)

    void StarPressed();
    void RocketPressed();
    void HeartPressed();
    void FacePressed();

private:
    void paint(const std::string& color, zb::Weak<zb::Picture>& lolly, const std::string& texture);

    std::set<std::string> coloured_;  // the colours of the lollies already painted
};
