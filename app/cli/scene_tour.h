// A measuring run in the window: every scene of the order is shown in turn for a number of
// frames, and for each switch the longest frame from the new scene's load until it is first
// shown, how many frames the old picture was held meanwhile, and the longest of the frames
// after that while the scene stays (zibbleton --tour N). Each round of the tour ends back on the
// scene it started from, where the process's resident memory is noted (--tour-rounds R), so a
// footprint that grows from round to round shows.
#pragma once
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace zb::cli {

class SceneTour {
public:
    SceneTour(Engine& engine, int framesPerScene, int rounds = 1);
    // After each window frame: how long it took and whether it was shown.
    void afterFrame(double seconds, bool shown);
    bool finished() const { return next_ >= scenes_.size() && !switching_; }
    std::string report() const;

    struct Switch {
        std::string scene;
        double longest = 0;  // seconds
        int held = 0;
        double steadyLongest = 0;  // seconds, the frames after the first shown one
        long long resident = 0;    // bytes, when first shown
    };
    const std::vector<Switch>& switches() const { return done_; }
    // Resident memory (bytes) each time the tour left its start scene: before the first round
    // and after each; and the peak of the whole process. Empty or 0 where the system does not say.
    const std::vector<long long>& residentAtStart() const { return resident_; }
    long long peakResident() const;

private:
    Engine& engine_;
    int framesPerScene_;
    std::vector<std::string> scenes_;
    std::string start_;
    size_t roundLength_ = 1;  // scenes of a round, the return to the start included
    std::vector<long long> resident_;
    size_t next_ = 0;
    int framesHere_ = 0;
    std::string lastScene_;
    bool switching_ = false;
    bool steady_ = false;  // shown, the tour still on this scene
    bool ended_ = false;
    Switch current_;
    std::vector<Switch> done_;
};

}  // namespace zb::cli
