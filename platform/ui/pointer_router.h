// Turns this frame's pointer events into presses, clicks, drags and scrolls. Each finger (and
// the mouse) is tracked on its own: a finger going down on a draggable item picks it up and
// drives only that item until it is lifted (anywhere, even outside the window); a finger on
// an item another finger drags does nothing; a finger on a button presses it and clicks it
// when lifted over the same button; a drag that starts in a scroll list scrolls it.
#pragma once
#include <map>

#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace zb {

class Draggable;
class ScrollList;
class Component;

class PointerRouter : public InputModule {
public:
    void handleInput(Engine& engine) override;
    // Ends every drag and press as if all fingers were lifted where they are.
    void releaseAll(Engine& engine);
    int activePointers() const { return static_cast<int>(pointers_.size()); }

private:
    struct PointerState {
        Vec3 down, last;  // world units
        Weak<Draggable> drag;
        Weak<Component> pressed;  // a Button or Toggle
        Weak<Object> pressedObject;
        Weak<ScrollList> scroll;
        bool scrolling = false;
    };
    void onDown(Engine& e, int id, const Vec3& p);
    void onMove(Engine& e, PointerState& s, const Vec3& p);
    void onUp(Engine& e, PointerState& s, const Vec3& p);
    bool draggedByAnother(const Draggable* d) const;
    std::map<int, PointerState> pointers_;
};

}  // namespace zb
