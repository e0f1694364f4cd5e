/*
 * Fills a type registry with the UI component classes, pairing each class with a name string. The
 * shared bases Visual and Tween are not registered themselves: the five tweens and Sprite pull in
 * base fields through inherit in their own bind functions. A new component type needs its line
 * here, and renaming a string breaks data that refers to the old name.
 */
#include "platform/ui/ui_types.h"

#include "platform/core/registry.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "platform/ui/draggable.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tweens.h"

namespace zb {

void registerUiTypes(TypeRegistry& r) {
    r.add<Picture>("Picture");
    r.add<Sprite>("Sprite");
    r.add<Label>("Label");
    r.add<Collider>("Collider");
    r.add<Button>("Button");
    r.add<Toggle>("Toggle");
    r.add<Grid>("Grid");
    r.add<ScrollList>("ScrollList");
    r.add<PositionTween>("PositionTween");
    r.add<RotationTween>("RotationTween");
    r.add<ScaleTween>("ScaleTween");
    r.add<AlphaTween>("AlphaTween");
    r.add<ColorTween>("ColorTween");
    r.add<Animator>("Animator");
    r.add<ParticleBurst>("ParticleBurst");
    r.add<Draggable>("Draggable");
}

}  // namespace zb
