/*
 * Maps an eased factor to a position, rotation, scale, alpha or colour between two end values. The
 * base tween does the timing and calls apply only when the target exists and is alive, which is
 * why the target is used here without a null check. Calling apply by any other route would need
 * that check.
 */
#include "platform/ui/tweens.h"

#include "platform/core/object.h"
#include "platform/ui/visual.h"

namespace zb {

void PositionTween::bind(Binder<PositionTween>& b) {
    b.inherit<Tween>();
    b.field("from", &PositionTween::from);
    b.field("to", &PositionTween::to);
}
void PositionTween::apply(float k) { targetObject()->setLocalPosition(lerp(from, to, k)); }

void RotationTween::bind(Binder<RotationTween>& b) {
    b.inherit<Tween>();
    b.field("from", &RotationTween::from);
    b.field("to", &RotationTween::to);
}
void RotationTween::apply(float k) { targetObject()->setLocalRotation(lerp(from, to, k)); }

void ScaleTween::bind(Binder<ScaleTween>& b) {
    b.inherit<Tween>();
    b.field("from", &ScaleTween::from);
    b.field("to", &ScaleTween::to);
}
void ScaleTween::apply(float k) { targetObject()->setLocalScale(lerp(from, to, k)); }

void AlphaTween::bind(Binder<AlphaTween>& b) {
    b.inherit<Tween>();
    b.field("from", &AlphaTween::from);
    b.field("to", &AlphaTween::to);
}
void AlphaTween::apply(float k) {
    // Writes every Visual on the target object itself, leaving red, green and blue alone. From 1
    // to 0, a factor of 0.25 gives 0.75.
    for (Visual* v : targetObject()->getAll<Visual>()) v->setAlpha(from + (to - from) * k);
}

void ColorTween::bind(Binder<ColorTween>& b) {
    b.inherit<Tween>();
    b.field("from", &ColorTween::from);
    b.field("to", &ColorTween::to);
}
void ColorTween::apply(float k) {
    // Replaces the whole colour including alpha, so an AlphaTween on the same target is
    // overwritten whenever this one applies later.
    for (Visual* v : targetObject()->getAll<Visual>()) v->setColor(lerp(from, to, k));
}

}  // namespace zb
