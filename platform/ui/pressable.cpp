/*
 * Shrinks an object while it is pressed and restores it on release. The pressed flag makes
 * repeated begins or ends harmless, so the scale is saved and shrunk only once per press.
 */
#include "platform/ui/pressable.h"

#include "platform/core/object.h"

namespace zb {

void Pressable::pressBegin() {
    if (pressed_) return;
    pressed_ = true;
    Object* o = pressObject();
    if (!o) return;
    shrunk_ = Weak<Object>(o);
    originalScale_ = o->localScale();
    o->setLocalScale(originalScale_ * kPressScale);
}

void Pressable::pressEnd() {
    if (!pressed_) return;
    pressed_ = false;
    // The weak handle gives null if the object went away during the press; otherwise the saved
    // scale is written back rather than divided out, so no rounding builds up.
    if (Object* o = shrunk_.get()) o->setLocalScale(originalScale_);
    shrunk_ = nullptr;
}

}  // namespace zb
