// What the pointer router presses and clicks: buttons and toggles. A press shrinks the
// object a little (a response a child can see) and the release restores its exact scale.
#pragma once
#include "platform/core/handle.h"
#include "platform/core/vec.h"

namespace zb {

class Object;

class Pressable {
public:
    virtual ~Pressable() = default;
    // The finger went down on it.
    virtual void pressBegin();
    // The finger went up or the press was cancelled (moved into a scroll, item disabled).
    virtual void pressEnd();
    // Finger up over the same object: the click.
    virtual void click() = 0;
    bool pressed() const { return pressed_; }

protected:
    virtual Object* pressObject() const = 0;

private:
    bool pressed_ = false;
    Weak<Object> shrunk_;
    Vec3 originalScale_;
};

constexpr float kPressScale = 0.92f;

}  // namespace zb
