// Least full first: the child rearranges a row of five beakers so that the emptiest stands on
// the left and each one to its right holds more.
#pragma once
#include "minigames/doctor/ordering_game.h"

class LeastFull_Manager : public OrderingGame {
public:
    static void bind(zb::Binder<LeastFull_Manager>& b);
    static constexpr const char* kItemRef = "leastFullRef";

    int score = 0;  // kept for the scene; no rule counts with it

protected:
    bool firstLeftmost() const override { return true; }
};

class DragBeaker_Small : public OrderingDrag<LeastFull_Manager> {
public:
    static void bind(zb::Binder<DragBeaker_Small>& b) { b.inherit<OrderingDrag>(); }
};
