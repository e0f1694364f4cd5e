// Questions the game tests ask of a world's recorded trace: when an operation was called, what
// played on a source, how many chimes and app-object lines were heard.
#pragma once
#include <string>
#include <vector>

#include "tests/support/world.h"

namespace zb::test {

// Engine times of the traced named calls of one operation.
inline std::vector<double> callTimes(const World& w, const std::string& op) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "call" && e.str("op") == op) out.push_back(e.t);
    return out;
}

struct Play {
    double t;
    std::string clip;
};

// Clips started on a source (its object path): one-shots, or its own clip.
inline std::vector<Play> playsOn(const World& w, const std::string& source, bool oneShots) {
    std::vector<Play> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == source) {
            auto* os = e.field("oneshot");
            if ((os && os->boolean) == oneShots) out.push_back({e.t, e.str("clip")});
        }
    return out;
}

// The letter names a game's narration said as its own clip (not the pick-up one-shots).
inline std::vector<Play> saidLetters(const World& w) {
    std::vector<Play> out;
    for (auto& p : playsOn(w, "UI Root/GameController/Narration", false))
        if (p.clip.rfind("Lines/Alphabet/", 0) == 0) out.push_back(p);
    return out;
}

// The one-shot clips played on a source, in order.
inline std::vector<std::string> oneShotsOn(const World& w, const std::string& source) {
    std::vector<std::string> out;
    for (auto& p : playsOn(w, source, true)) out.push_back(p.clip);
    return out;
}

// Lines under a folder started on the app object's voice ("Lines/Congrats/", "Lines/TryAgain/").
inline int appLines(const World& w, const std::string& folder) {
    int n = 0;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == "AppObject/Voice" && e.str("clip").rfind(folder, 0) == 0) ++n;
    return n;
}

inline int praises(const World& w) { return appLines(w, "Lines/Congrats/"); }

inline int chimes(const World& w) {
    int n = 0;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("clip") == "SoundFx/magic-chime-01") ++n;
    return n;
}

}  // namespace zb::test
