// Builds the frame's draw list from the scene: every running picture, sprite, label and
// particle of active objects, in world space, sorted by depth and then tree order.
#pragma once
#include "platform/ui/draw_list.h"

namespace zb {

class Engine;

DrawList buildDrawList(Engine& engine);

}  // namespace zb
