// What the dinosaur tests read from a world: the engine times of the chimes (one a correct
// answer), of the app object's praise lines, and the manager of a loaded scene.
#pragma once
#include <string>
#include <vector>

#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace dino {

// Times of the correct-answer chime, in order.
inline std::vector<double> chimeTimes(const zb::test::World& w) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("clip") == "SoundFx/magic-chime-01") out.push_back(e.t);
    return out;
}

// Times of the app object's lines under a folder ("Lines/Congrats/", "Lines/TryAgain/").
inline std::vector<double> appLineTimes(const zb::test::World& w, const std::string& folder) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == "AppObject/Voice" && e.str("clip").rfind(folder, 0) == 0) out.push_back(e.t);
    return out;
}

// The manager on the object tagged "GameController".
template <class T>
T& manager(zb::test::World& w) {
    return *w.get("UI Root/GameController").get<T>();
}

}  // namespace dino
