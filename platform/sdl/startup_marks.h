// Named moments of a start-up, in milliseconds since the marks began (the program's main), for
// the start-up table of docs/PERFORMANCE.md (zibbleton --startup-times).
#pragma once
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace zb::sdl {

class StartupMarks {
public:
    void mark(std::string name) { marks_.emplace_back(std::move(name), sinceStart()); }
    double sinceStart() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    // One line per mark: the time since the start and since the mark before.
    std::string report() const {
        std::string out;
        double last = 0;
        char line[160];
        for (auto& [name, ms] : marks_) {
            std::snprintf(line, sizeof line, "%8.1f ms  %+7.1f  %s\n", ms, ms - last, name.c_str());
            out += line;
            last = ms;
        }
        return out;
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::vector<std::pair<std::string, double>> marks_;
};

}  // namespace zb::sdl
