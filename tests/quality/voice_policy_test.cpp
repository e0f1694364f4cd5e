// Every line a child needs is heard whole, and when it belongs: every game scene played to its
// win by its solver, by a patient child (waits for the opening voice, then a move every 1.5 s)
// and by a fast child (a move every 0.3 s), with two wrong drops first where the game is
// dragged. From the trace:
// - the game's own lines (the instruction, the number to reach, the asked word, the reminder)
//   are never cut short or taken away before the win;
// - no line a move brings (a word, a number, praise, try-again) begins more than a second after
//   it was asked for;
// - the win line is heard;
// - for the patient child, every praise asked for before the win begins within half a second.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/support/kit.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace zb::test {
namespace {

constexpr double kSlack = 2 * World::kStep + 1e-6;
constexpr double kLatestPraise = 0.5;  // seconds from asking to hearing, for the patient child
constexpr double kLatestMoveLine = 1.0;

bool appSource(const std::string& s) { return s.rfind("AppObject", 0) == 0; }
bool isVoice(const TraceEvent& e) { return e.str("group") == "voice"; }
bool oneShot(const TraceEvent& e) {
    auto* f = e.field("oneshot");
    return f && f->boolean;
}
bool waits(const TraceEvent& e) {
    auto* f = e.field("waits");
    return f && f->boolean;
}

double winTime(const World& w) {
    for (auto& e : w.events)
        if (e.ev == "call" &&
            (e.str("op") == "WinDance" || e.str("op") == "WinDanceWren" || e.str("op") == "UserCompletedAMiniGame"))
            return e.t;
    return 1e9;
}

struct Asked {
    std::string source, clip;
    bool oneShot = false;
    double asked = 0, heard = -1;
};

// Each voice line asked for, and when it was first heard (-1: never).
std::vector<Asked> askedLines(const World& w) {
    std::vector<Asked> out;
    for (auto& e : w.events) {
        if (e.ev == "play" && isVoice(e) && !e.str("clip").empty()) {
            out.push_back({e.str("source"), e.str("clip"), oneShot(e), e.t, waits(e) ? -1 : e.t});
        } else if (e.ev == "start" || e.ev == "drop" || (e.ev == "voice" && e.str("action") != "refused")) {
            // The oldest still waiting of that clip began, or was taken away (never heard).
            for (auto& a : out)
                if (a.heard == -1 && a.source == e.str("source") && a.clip == e.str("clip")) {
                    a.heard = e.ev == "start" ? e.t : -2;
                    break;
                }
        }
    }
    return out;
}

// The game's own voice lines cut short or taken away before the win.
std::vector<std::string> cutOwnLines(World& w, double win) {
    struct Own {
        std::string clip;
        double start = -1, end = -1;
    };
    std::map<std::string, Own> sounding;  // by source
    std::vector<std::string> out;
    auto lengthOf = [&](const std::string& clip) {
        auto c = w->resources().clip(clip);
        return c ? c->length : 0.0;
    };
    auto note = [&](const TraceEvent& e, const std::string& what) {
        std::ostringstream s;
        s.precision(3);
        s << e.str("clip") << " on " << e.str("source") << " " << what << " at " << e.t << " s";
        out.push_back(s.str());
    };
    for (size_t i = 0; i < w.events.size(); ++i) {
        const TraceEvent& e = w.events[i];
        if (e.t >= win) break;
        const std::string src = e.str("source");
        if (appSource(src) || src.empty()) continue;
        if (e.ev == "play" && isVoice(e) && !oneShot(e) && !waits(e)) {
            sounding[src] = {e.str("clip"), e.t, e.t + lengthOf(e.str("clip"))};
        } else if (e.ev == "start" && !oneShot(e)) {
            sounding[src] = {e.str("clip"), e.t, e.t + lengthOf(e.str("clip"))};
        } else if (e.ev == "voice" && e.str("action") == "replaced" && e.str("kind") == "line") {
            // (only the lines a move brings are dropped or cut)
            // The same line said again from its start is heard whole after all.
            bool again =
                i + 1 < w.events.size() && w.events[i + 1].ev == "play" && w.events[i + 1].str("clip") == e.str("clip");
            if (!again) note(e, e.str("action"));
        } else if (e.ev == "stop") {
            auto it = sounding.find(src);
            if (it != sounding.end() && e.t < it->second.end - kSlack) {
                TraceEvent named = e;
                named.fields.emplace_back("clip", Value::fromString(it->second.clip));
                note(named, "cut short");
            }
            sounding.erase(src);
        }
    }
    return out;
}

struct ChildRun {
    std::string scene;
    Pace pace;
};

std::vector<ChildRun> runs() {
    std::vector<ChildRun> out;
    for (auto& s : solvableGameScenes())
        for (Pace p : {kPatientChild, kFastChild}) out.push_back({s, p});
    return out;
}

// Two wrong drops of the next item a drag game offers: back where it started, each a mistake.
void twoWrongDrops(World& w) {
    for (int i = 0; i < 2; ++i) {
        auto [item, surface] = nextDrop(w);
        if (!item) return;
        Vec3 at = item->worldPosition();
        w.dragTo(item->path(), {at.x + 5, at.y + 5, at.z});
    }
}

}  // namespace

class VoicePolicy : public ::testing::TestWithParam<ChildRun> {};

TEST_P(VoicePolicy, EveryLineAChildNeedsIsHeardWholeAndWhenItBelongs) {
    const ChildRun& r = GetParam();
    World w;
    ASSERT_TRUE(w.load(r.scene));
    actAt(w, r.pace);
    twoWrongDrops(w);
    bool won = solveScene(w, r.scene);
    stopActingPatiently(w);
    ASSERT_TRUE(won) << "the " << r.pace.name << " child did not win " << r.scene;
    w.advance(8);  // the win line, the fireworks and the next scene
    const double win = winTime(w);

    std::string faults;
    for (auto& c : cutOwnLines(w, win)) faults += "  own line " + c + "\n";
    bool winLine = false;
    for (const Asked& a : askedLines(w)) {
        std::ostringstream s;
        s.precision(3);
        bool moveLine = a.clip.rfind("Lines/Congrats/", 0) == 0 || a.clip.rfind("Lines/TryAgain/", 0) == 0;
        if (a.clip.rfind("Lines/GameWin/", 0) == 0 && a.heard >= 0) winLine = true;
        bool winLineOf = a.clip.rfind("Lines/GameWin/", 0) == 0;  // follows the last answer's sound
        if (a.heard > a.asked + kLatestMoveLine + kSlack && (moveLine || (a.oneShot && !winLineOf))) {
            s << "  " << a.clip << " on " << a.source << " began " << a.heard - a.asked << " s after it was asked for\n";
        }
        bool praise = a.clip.rfind("Lines/Congrats/", 0) == 0;
        if (r.pace.waitsForOpening && praise && a.asked < win && (a.heard < 0 || a.heard > a.asked + kLatestPraise + kSlack))
            s << "  praise " << a.clip << " asked at " << a.asked << " s "
              << (a.heard < 0 ? std::string("never heard (dropped or replaced)")
                              : "heard " + std::to_string(a.heard - a.asked) + " s later")
              << "\n";
        faults += s.str();
    }
    if (!winLine && (w.count("call", "op", "WinDance") || w.count("call", "op", "WinDanceWren")))
        faults += "  the win line was not heard\n";
    EXPECT_TRUE(faults.empty()) << r.scene << ", " << r.pace.name << " child:\n" << faults;
}

INSTANTIATE_TEST_SUITE_P(GameScenes, VoicePolicy, ::testing::ValuesIn(runs()),
                         [](const auto& info) { return info.param.scene + "_" + info.param.pace.name; });

}  // namespace zb::test
