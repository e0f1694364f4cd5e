// One voice at a time, heard as a patient child hears it: every game scene is played to its win
// by its solver, the child acting only once the instruction has been said and a second and a
// half after its previous move; then the voice lines of the trace, each as long as its built
// file, must never sound two at once (through the win, up to the next scene).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/headless/input_driver.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace zb::test {

namespace {

constexpr double kBetweenMoves = 1.5;    // seconds from one press to the next
constexpr double kInstructionWait = 15;  // the longest the child waits for the voice to end
constexpr double kTolerance = 0.03;      // shared sound shorter than this is a frame's rounding

struct Line {
    std::string source, clip;
    bool own = false;      // the source's own clip (else a one-shot)
    bool waiting = false;  // asked for, not yet begun
    double start = 0, end = 0;
};

bool isVoiceLine(const std::string& clip) { return clip.rfind("Lines/", 0) == 0; }

bool under(const std::string& path, const std::string& object) { return path == object || path.rfind(object + "/", 0) == 0; }

// Rebuilds from the trace when each clip sounded: from its play (or, when it waited, its
// start) for its file's length, cut short by a stop, a new own clip on its source, its source
// going away, or the scene ending (for everything but the app object).
std::vector<Line> heardLines(World& w) {
    std::vector<Line> lines;
    auto lengthOf = [&](const std::string& clip) {
        auto c = w->resources().clip(clip);
        return c ? c->length : 0.0;
    };
    auto cut = [&](double t, auto which) {
        for (auto& l : lines)
            if (which(l)) {
                if (l.waiting) l.start = l.end = -1;  // never heard
                else l.end = std::min(l.end, t);
                l.waiting = false;
            }
    };
    for (auto& e : w.events) {
        std::string src = e.str("source"), clip = e.str("clip");
        auto* os = e.field("oneshot");
        bool own = !(os && os->boolean);
        if (e.ev == "play" && !clip.empty()) {
            if (own) cut(e.t, [&](const Line& l) { return l.own && l.source == src; });
            auto* waits = e.field("waits");
            Line l{src, clip, own, waits && waits->boolean, e.t, e.t + lengthOf(clip)};
            lines.push_back(l);
        } else if (e.ev == "start") {
            for (auto& l : lines)
                if (l.waiting && l.source == src && l.clip == clip && l.own == own) {
                    l.waiting = false;
                    l.start = e.t;
                    l.end = e.t + lengthOf(clip);
                    break;
                }
        } else if (e.ev == "voice" && e.str("action") == "cut") {
            cut(e.t, [&](const Line& l) { return l.source == src && l.clip == clip && !l.waiting; });
        } else if (e.ev == "drop") {
            for (auto& l : lines)
                if (l.waiting && l.source == src && l.clip == clip) {
                    l.waiting = false;
                    l.start = l.end = -1;
                    break;
                }
        } else if (e.ev == "stop") {
            auto* all = e.field("oneshots");
            bool oneShotsToo = all && all->boolean;
            cut(e.t, [&](const Line& l) { return l.source == src && (l.own || oneShotsToo); });
        } else if (e.ev == "destroy" || (e.ev == "active" && e.field("value") && !e.field("value")->boolean)) {
            std::string obj = e.str("object");
            cut(e.t, [&](const Line& l) { return under(l.source, obj); });
        } else if (e.ev == "scene") {
            cut(e.t, [&](const Line& l) { return !under(l.source, "AppObject"); });
        }
    }
    std::erase_if(lines, [](const Line& l) { return l.waiting || l.start < 0 || !isVoiceLine(l.clip); });
    return lines;
}

std::vector<std::string> overlaps(const std::vector<Line>& lines) {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const Line& a = lines[i];
            const Line& b = lines[j];
            double shared = std::min(a.end, b.end) - std::max(a.start, b.start);
            if (shared <= kTolerance) continue;
            std::ostringstream s;
            s.precision(3);
            s << a.clip << " (" << a.source << ", " << a.start << " s) and " << b.clip << " (" << b.source << ", " << b.start
              << " s): " << shared << " s at once";
            out.push_back(s.str());
        }
    return out;
}

// Before every press: the instruction has been said (no voice sounds or waits, up to a limit)
// before the first, and a second and a half has passed since the one before.
void bePatient(World& w) {
    auto last = std::make_shared<double>(-1);
    InputDriver::setPacer(w.engine(), [&w, last] {
        if (*last < 0) {
            auto& m = w->mixer();
            double until = w->now() + kInstructionWait;
            while (w->now() < until && (m.voiceLineSounding(w->now()) || m.waitingLines() > 0)) w.frame();
        } else {
            w.advanceUntil(*last + kBetweenMoves);
        }
        *last = w->now();
    });
}

}  // namespace

class VoiceOverlap : public ::testing::TestWithParam<std::string> {};

TEST_P(VoiceOverlap, APatientChildNeverHearsTwoVoiceLinesAtOnce) {
    World w;
    ASSERT_TRUE(w.load(GetParam()));
    bePatient(w);
    bool won = solveScene(w, GetParam());
    InputDriver::setPacer(w.engine(), nullptr);
    EXPECT_TRUE(won) << "the patient child did not win " << GetParam();
    w.advance(8);  // the win line, the fireworks and the next scene
    auto lines = heardLines(w);
    EXPECT_FALSE(lines.empty()) << "nothing was said";
    std::string all;
    for (auto& o : overlaps(lines)) all += "  " + o + "\n";
    EXPECT_TRUE(all.empty()) << GetParam() << ":\n" << all;
}

INSTANTIATE_TEST_SUITE_P(GameScenes, VoiceOverlap, ::testing::ValuesIn(solvableGameScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace zb::test
