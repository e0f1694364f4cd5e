// New labels rendered a few milliseconds' worth a frame while the last frame stays on screen
// (a scene's first frame may be held until its pictures are decoded): the frame that shows the
// scene then finds most of its labels rendered.
#pragma once
#include <SDL.h>

#include "platform/sdl/text_cache.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

// Renders the list's labels not rendered yet at scale until ms milliseconds have passed.
// False: some are left for another frame.
bool renderLabelsWithin(TextCache& texts, const DrawList& list, float scale, Uint64 ms);

}  // namespace zb::sdl
