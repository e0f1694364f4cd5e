// The scene tree as JSON: each object's name, active flag, position, texture, label text
// and its components' fields.
#pragma once
#include <string>

namespace zb {
class Engine;
}

namespace zb::cli {

std::string dumpScene(Engine& e);

}  // namespace zb::cli
