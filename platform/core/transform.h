// Local placement of an object relative to its parent: position, rotation (Euler degrees;
// only z turns the picture) and scale (a negative scale mirrors).
#pragma once
#include "platform/core/vec.h"

namespace zb {

struct Transform {
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
};

}  // namespace zb
