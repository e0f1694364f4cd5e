/*
 * Leads the engine through a list of scenes and times each switch. The constructor lays out the
 * list, and afterFrame must then be called once after every window frame. A switch begins when the
 * scene name changes, becomes steady with the first shown frame, and is stored when the next one
 * begins or the tour ends. report formats the stored switches and the memory readings.
 */
#include "app/cli/scene_tour.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

namespace zb::cli {

namespace {

// A "Vm...:  N kB" line of /proc/self/status, in bytes (0 where there is none).
long long statusBytes(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long long kb = 0;
    size_t n = std::strlen(key);
    // The colon is tested right after the key so that a longer name with the same beginning does
    // not match. For "VmRSS:  2048 kB", atoll skips the blanks and stops at the unit, giving 2048
    // and a result of 2097152 bytes.
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            kb = std::atoll(line + n + 1);
            break;
        }
    std::fclose(f);
    return kb * 1024;
}

}  // namespace

// The scene current at construction becomes the start of every round, so the start scene has to be
// loaded before the tour is made.
SceneTour::SceneTour(Engine& engine, int framesPerScene, int rounds)
    : engine_(engine), framesPerScene_(framesPerScene), start_(engine.sceneName()) {
    std::set<std::string> seen;
    std::vector<std::string> once;
    // Drops repeated names but keeps the order of first appearance, so each round visits a scene
    // of the order once.
    for (auto& s : engine.sceneOrder())
        if (seen.insert(s).second) once.push_back(s);
    // One more for the return to the start. With three scenes and two rounds the length is 4 and
    // the list has 8 entries, so memory is noted when next_ is 0, 4 and 8.
    roundLength_ = once.size() + 1;
    for (int r = 0; r < rounds; ++r) {
        scenes_.insert(scenes_.end(), once.begin(), once.end());
        scenes_.push_back(start_);  // each round ends where the tour began
    }
    // Keeps the first frames on the start scene from being taken for a switch.
    lastScene_ = start_;
}

long long SceneTour::peakResident() const { return statusBytes("VmHWM"); }

void SceneTour::afterFrame(double seconds, bool shown) {
    if (ended_) return;
    if (engine_.sceneName() != lastScene_) {  // this frame loaded a scene (asked by us or by the game)
        // Stores the previous switch even if it was never shown, as when the game moved on by
        // itself. Before the first switch both flags are false and there is nothing to store.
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
        // The loading frame and the first shown frame both count here; steadyLongest begins with
        // the frame after.
        current_.longest = std::max(current_.longest, seconds);
        if (!shown) ++current_.held;
        if (shown) {
            switching_ = false;
            steady_ = true;
            current_.resident = statusBytes("VmRSS");
        }
    }
    // Back on the start scene (or not left yet): memory is noted once it shows.
    bool noting = next_ % roundLength_ == 0;
    ++framesHere_;
    // On the start scene the count is held one short of the goal until the scene shows. With 60
    // frames it waits at 59, and the first shown frame then brings it to 60.
    if (noting && switching_) framesHere_ = std::min(framesHere_, framesPerScene_ - 1);
    if (framesHere_ >= framesPerScene_) {
        if (noting) resident_.push_back(statusBytes("VmRSS"));
        if (next_ < scenes_.size()) {
            // Only asks for the scene; the change is noticed by name in a later call. Asking for
            // the scene already current changes no name and so records no switch.
            engine_.requestScene(scenes_[next_++]);
            framesHere_ = 0;
        } else if (!switching_) {
            // The last switch has no successor to store it, so it is stored here.
            if (steady_) done_.push_back(current_);
            steady_ = false;
            ended_ = true;
            engine_.quit();
        }
    }
}

std::string SceneTour::report() const {
    std::string out;
    char line[256];
    std::vector<double> longest, steady;
    for (auto& s : done_) {
        std::snprintf(line, sizeof line,
                      "switch to %-28s longest frame %6.2f ms, old picture held %d frames, then frames up to %6.2f ms, "
                      "%.1f MiB resident\n",
                      s.scene.c_str(), s.longest * 1000, s.held, s.steadyLongest * 1000, double(s.resident) / (1 << 20));
        out += line;
        longest.push_back(s.longest * 1000);
        steady.push_back(s.steadyLongest * 1000);
    }
    if (!longest.empty()) {
        std::sort(longest.begin(), longest.end());
        // With an even number of values, index size / 2 picks the upper of the two middle ones: of
        // four sorted values, the third.
        std::snprintf(line, sizeof line, "%zu switches: longest frame of a switch %.2f ms (median of switches %.2f ms)\n",
                      longest.size(), longest.back(), longest[longest.size() / 2]);
        out += line;
        std::sort(steady.begin(), steady.end());
        std::snprintf(line, sizeof line, "after the switches: longest frame %.2f ms (median of scenes %.2f ms)\n",
                      steady.back(), steady[steady.size() / 2]);
        out += line;
    }
    if (!resident_.empty()) {
        out += "resident memory on the start scene, before the tour and after each round (MiB):";
        for (long long b : resident_) {
            std::snprintf(line, sizeof line, " %.1f", double(b) / (1 << 20));
            out += line;
        }
        std::snprintf(line, sizeof line, "; peak of the process %.1f MiB\n", double(peakResident()) / (1 << 20));
        out += line;
    }
    return out;
}

}  // namespace zb::cli
