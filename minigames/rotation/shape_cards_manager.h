// The manager of "ShapeCards": each shape card goes onto its shape, the shape's name is spoken on
// pick-up, and every drop short of the ninth plays the game's own sound after the praise.
#pragma once
#include "minigames/rotation/drag_sort_game.h"

class ShapeCards_Manager : public SpokenDragSortGame {
public:
    static void bind(zb::Binder<ShapeCards_Manager>& b);
    ShapeCards_Manager();

    zb::Weak<zb::AudioSource> soundfx;

protected:
    void praisedBelowTarget() override;
};
