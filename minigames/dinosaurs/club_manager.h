// The clubs: the child hands each caveman the club of his colour; five clubs win.
#pragma once
#include "minigames/dinosaurs/cavemen_game.h"
#include "platform/core/component.h"

class Club_Manager : public CavemenGame {
public:
    static void bind(zb::Binder<Club_Manager>& b);
    Club_Manager();
};

// A marker on each club; it does nothing of its own (the generic drag item does the dragging).
class Club_drag : public zb::Component {
public:
    static void bind(zb::Binder<Club_drag>&) {}
};
