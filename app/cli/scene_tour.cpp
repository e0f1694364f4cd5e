#include "app/cli/scene_tour.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace zb::cli {

SceneTour::SceneTour(Engine& engine, int framesPerScene) : engine_(engine), framesPerScene_(framesPerScene) {
    std::set<std::string> seen;
    for (auto& s : engine.sceneOrder())
        if (seen.insert(s).second) scenes_.push_back(s);
    lastScene_ = engine.sceneName();
}

void SceneTour::afterFrame(double seconds, bool shown) {
    if (engine_.sceneName() != lastScene_) {  // this frame loaded a scene (asked by us or by the game)
        if (switching_ || steady_) done_.push_back(current_);
        steady_ = false;
        lastScene_ = engine_.sceneName();
        switching_ = true;
        current_ = Switch{lastScene_, 0, 0};
        framesHere_ = 0;
    }
    if (steady_) {
        current_.steadyLongest = std::max(current_.steadyLongest, seconds);
    } else if (switching_) {
        current_.longest = std::max(current_.longest, seconds);
        if (!shown) ++current_.held;
        if (shown) {
            switching_ = false;
            steady_ = true;
        }
    }
    if (++framesHere_ >= framesPerScene_ && next_ < scenes_.size()) {
        engine_.requestScene(scenes_[next_++]);
        framesHere_ = 0;
    }
    if (finished() && framesHere_ >= framesPerScene_) {
        if (steady_) done_.push_back(current_);
        steady_ = false;
        engine_.quit();
    }
}

std::string SceneTour::report() const {
    std::string out;
    char line[200];
    std::vector<double> longest, steady;
    for (auto& s : done_) {
        std::snprintf(line, sizeof line,
                      "switch to %-28s longest frame %6.2f ms, old picture held %d frames, then frames up to %6.2f ms\n",
                      s.scene.c_str(), s.longest * 1000, s.held, s.steadyLongest * 1000);
        out += line;
        longest.push_back(s.longest * 1000);
        steady.push_back(s.steadyLongest * 1000);
    }
    if (!longest.empty()) {
        std::sort(longest.begin(), longest.end());
        std::snprintf(line, sizeof line, "%zu switches: longest frame of a switch %.2f ms (median of switches %.2f ms)\n",
                      longest.size(), longest.back(), longest[longest.size() / 2]);
        out += line;
        std::sort(steady.begin(), steady.end());
        std::snprintf(line, sizeof line, "after the switches: longest frame %.2f ms (median of scenes %.2f ms)\n",
                      steady.back(), steady[steady.size() / 2]);
        out += line;
    }
    return out;
}

}  // namespace zb::cli
