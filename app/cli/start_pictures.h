// The start scene's pictures, found in its file before the scene is built, so their decoding can
// run while the window opens.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace zb::cli {

// Every picture the scene file names directly (a string value that is a picture's resource path),
// asked of the resource cache; empty when the file cannot be read (the scene load reports it).
std::vector<std::shared_ptr<const Texture>> startScenePictures(Engine& engine, const std::string& scene);

}  // namespace zb::cli
