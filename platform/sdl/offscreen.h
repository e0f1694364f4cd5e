// Renders one frame into a PNG file without any display: SDL's software renderer drawing on
// a memory surface. Used for screenshots in headless runs and for visual checks.
#pragma once
#include <string>

#include "platform/core/log.h"
#include "platform/ui/draw_list.h"

namespace zb {

// Draws the list into a w x h picture (letterboxed by the canvas rule) and writes it as PNG.
// False with error set when the picture or the file cannot be made.
bool renderToPng(const DrawList& list, int w, int h, const std::string& file, std::string& error);
bool renderToPng(const DrawList& list, int w, int h, const std::string& file, std::string& error, Log* log);

}  // namespace zb
