// What one frame shows, in world units, sorted back to front: pictures and text boxes with
// their tint, alpha, rotation and mirroring. Backends draw it; nothing else reads the scene.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resources.h"
#include "platform/core/vec.h"

namespace zb {

enum class TextAlign { Left, Center, Right };

struct DrawItem {
    std::shared_ptr<const Texture> texture;  // a picture, or null for text
    std::string text;                        // label text (when texture is null)
    float fontSize = 40;                     // world units (canvas units)
    TextAlign align = TextAlign::Center;
    Vec3 center;                   // world position of the item's centre
    float width = 0, height = 0;   // world units, before scale
    float scaleX = 1, scaleY = 1;  // world scale; negative mirrors
    float rotation = 0;            // degrees, counter-clockwise
    Color color;                   // tint (pictures) or text colour, alpha included
    int depth = 0;                 // higher draws on top
    int order = 0;                 // tree order, breaks depth ties
};

struct DrawList {
    Color clear{0.10f, 0.06f, 0.18f, 1};
    std::vector<DrawItem> items;  // already sorted: draw in this order
};

}  // namespace zb
