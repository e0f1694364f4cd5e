// Tongues: the child rearranges a row of four tongues from the longest on the left to the
// shortest on the right.
#pragma once
#include "minigames/doctor/ordering_game.h"

class Tounges_Manager : public OrderingGame {
public:
    static void bind(zb::Binder<Tounges_Manager>& b) { b.inherit<OrderingGame>(); }
    static constexpr const char* kItemRef = "toungeRef";

protected:
    // The first entry of the row (the shortest) belongs on the right.
    bool firstLeftmost() const override { return false; }
};

class Drag_Tounges : public OrderingDrag<Tounges_Manager> {
public:
    static void bind(zb::Binder<Drag_Tounges>& b) { b.inherit<OrderingDrag>(); }
};
