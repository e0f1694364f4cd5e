// Most full first: the child rearranges a row of five beakers so that the fullest stands on
// the left and each one to its right holds less.
#pragma once
#include "minigames/doctor/ordering_game.h"

class MostFull_manager : public OrderingGame {
public:
    static void bind(zb::Binder<MostFull_manager>& b) { b.inherit<OrderingGame>(); }
    static constexpr const char* kItemRef = "mostFullRef";

protected:
    // The first entry of the row (the emptiest) belongs on the right.
    bool firstLeftmost() const override { return false; }
};

class DragBeaker_Biggest : public OrderingDrag<MostFull_manager> {
public:
    static void bind(zb::Binder<DragBeaker_Biggest>& b) { b.inherit<OrderingDrag>(); }
};
