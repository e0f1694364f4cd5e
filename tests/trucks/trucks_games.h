// The nine trucks-pack games as the tests see them: the rules in which they differ, a way to
// open each scene on either level, and one correct answer by real input (a drag or taps).
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "minigames/trucks/alphabet_flags_tapped.h"
#include "minigames/trucks/clean_kids_manager.h"
#include "minigames/trucks/clean_kids_tapped.h"
#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "tests/support/kit.h"
#include "tests/support/solvers.h"

namespace trucks {

enum class Play { Drops, LetterTruck, FlagPairs, MuddyKids };

struct Game {
    std::string scene;
    Play play;
    int normal, easy;        // targets by the level flag; 0 = drawn when the scene starts
    double winDelay;         // seconds from the answer that reaches the target to WinDance
    bool praiseOnWin;        // the winning answer is praised too
    double praiseDelay;      // seconds from an answer to its praise
    std::string ownSound;    // the manager's own clip on every answer ("" = none)
    int ownSoundsPerAnswer;  // ... how often (a flag pair is two taps)
    std::string wordFolder;  // what an answer speaks on the narration ("" = nothing)
    int wordsPerAnswer;
};

inline void PrintTo(const Game& g, std::ostream* os) { *os << g.scene; }

inline const std::vector<Game>& all() {
    static const std::vector<Game> games = {
        {"AlphaTrucks", Play::LetterTruck, 3, 3, 0.35, false, 0.5, "", 0, "Lines/Alphabet/", 1},
        {"Barrel", Play::Drops, 8, 5, 0.5, true, 0, "", 0, "Lines/Colors/", 1},
        {"FeedKids", Play::Drops, 5, 3, 0.6, false, 0, "SoundFx/Trucks/munch", 1, "", 0},
        {"Garages", Play::Drops, 7, 5, 0.5, true, 0, "", 0, "Lines/Colors/", 1},
        {"MatchTrucks", Play::Drops, 6, 5, 0.5, true, 0, "", 0, "Lines/Colors/", 1},
        {"PaintTrucks", Play::Drops, 7, 5, 0.5, false, 0, "SoundFx/Trucks/splash", 1, "Lines/Colors/", 1},
        {"ShipShapes", Play::Drops, 9, 6, 0.6, false, 0, "SoundFx/Trucks/clunk", 1, "Lines/Misc/", 1},
        {"AlphabetFlags", Play::FlagPairs, 8, 4, 0.35, false, 0, "SoundFx/Trucks/flag", 2, "Lines/Alphabet/", 2},
        {"CleanKids", Play::MuddyKids, 0, 0, 0, false, 0.5, "SoundFx/Trucks/wash", 1, "Lines/Numbers/", 1},
    };
    return games;
}

inline const Game& game(const std::string& scene) {
    for (auto& g : all())
        if (g.scene == scene) return g;
    throw std::runtime_error("no trucks game " + scene);
}

inline std::string name(const testing::TestParamInfo<Game>& info) { return info.param.scene; }

constexpr const char* kNarration = "UI Root/GameController/Narration";
constexpr const char* kSoundFx = "UI Root/GameController/SoundFx";

// A world with the scene loaded; with the level flag off it plays a copy of the real scene file
// whose only change is that flag.
inline std::unique_ptr<zb::test::World> open(const std::string& scene, bool levelNormal = true, std::uint64_t seed = 1) {
    zb::test::World::Options o;
    if (!levelNormal) o = zb::test::withFlag("trucks", scene, "levelNormal", false);
    o.seed = seed;
    auto w = std::make_unique<zb::test::World>(o);
    if (!w->load(scene)) throw std::runtime_error("cannot load " + scene);
    return w;
}

inline std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

inline bool tappable(zb::Object& o) {
    auto* b = o.get<zb::Button>();
    return o.isActiveInTree() && b && b->enabled();
}

// A free drag item and an open surface of its id, as paths; nullopt when none is left.
inline std::optional<std::pair<std::string, std::string>> freeDrop(zb::test::World& w) {
    auto [item, surface] = zb::test::nextDrop(w);
    if (!item) return std::nullopt;
    return std::make_pair(item->path(), surface->path());
}

// One correct answer by real input. Returns what it names (the item's id, the flags' letter,
// the count a kid reaches), or nullopt when no answer is left.
inline std::optional<std::string> answer(zb::test::World& w, const Game& g) {
    switch (g.play) {
        case Play::Drops: {
            auto drop = freeDrop(w);
            if (!drop) return std::nullopt;
            std::string id = w.get(drop->first).get<Custom_Drag>()->id;
            w.drag(drop->first, drop->second);
            return id;
        }
        case Play::LetterTruck: {
            std::string letter = lower(zb::test::labelText(w, "UI Root/Truck/Letter"));
            if (letter.empty() || !w.find("Custom_Drag[id=" + letter + "]")) return std::nullopt;
            w.drag("Custom_Drag[id=" + letter + "]", "UI Root/Truck");
            return letter;
        }
        case Play::FlagPairs: {
            std::map<std::string, std::vector<std::string>> byLetter;
            w->forEachObject([&](zb::Object& o) {
                if (auto* f = o.get<AlphabetFlags_Tapped>(); f && tappable(o)) byLetter[f->id].push_back(o.path());
            });
            for (auto& [letter, flags] : byLetter)
                if (flags.size() >= 2) {
                    w.tap(flags[0]);
                    w.tap(flags[1]);
                    return letter;
                }
            return std::nullopt;
        }
        case Play::MuddyKids: {
            std::string kid;
            w->forEachObject([&](zb::Object& o) {
                if (kid.empty() && o.get<CleanKids_Tapped>() && tappable(o)) kid = o.path();
            });
            if (kid.empty()) return std::nullopt;
            int reached = w.get("GameController").get<CleanKids_Manager>()->score + 1;
            w.tap(kid);
            return std::to_string(reached);
        }
    }
    return std::nullopt;
}

// The target the scene was opened with.
inline int target(zb::test::World& w, const Game& g, bool levelNormal) {
    if (g.play == Play::MuddyKids) return w.get("GameController").get<CleanKids_Manager>()->winningNumber;
    return levelNormal ? g.normal : g.easy;
}

using namespace zb::test;  // the test kit

}  // namespace trucks
