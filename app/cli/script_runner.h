// Plays a parsed script on an engine with real input: each tap and drag lands at the
// object's screen position and goes through hit testing.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/cli/script.h"

namespace zb {
class Engine;
}

namespace zb::cli {

struct RunHooks {
    std::function<bool(const std::string& file, std::string& error)> shot;  // renders a PNG
    std::function<void(const std::string& text)> dump;                      // receives a dump
};

// Runs every line; false with an error naming the line when a selector matches nothing.
bool runScript(Engine& e, const std::vector<ScriptLine>& lines, double step, const RunHooks& hooks, std::string& error);

}  // namespace zb::cli
