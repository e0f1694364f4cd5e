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
    // A window's frame; empty: one engine step of `step` seconds.
    std::function<void()> frame;
    // True once no more frames can be run (the window closed); the script ends there.
    std::function<bool()> stopped;
};

// Runs every line, until the engine quits or `stopped` says so; false with an error naming the line when a selector matches nothing.
bool runScript(Engine& e, const std::vector<ScriptLine>& lines, double step, const RunHooks& hooks, std::string& error);

}  // namespace zb::cli
