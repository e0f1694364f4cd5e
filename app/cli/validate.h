// Loads every scene and template file and checks every resource they name; each problem is
// reported with its file and place.
#pragma once
#include <string>
#include <vector>

namespace zb {
class Engine;
}

namespace zb::cli {

std::vector<std::string> validateContent(Engine& e, const std::string& contentDir);

}  // namespace zb::cli
