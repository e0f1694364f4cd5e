// Helpers for the play record's tests: the grown-up gate passed by real taps, and the feedback a
// game gives heard as the play record hears it. The app object tells the feedback listeners what
// each game reports; where a run does not (a build without that seam), the kit tells the same
// event in its place, so each right or wrong answer and each win is heard exactly once.
#pragma once
#include <string>
#include <vector>

#include "framework/feedback_listener.h"
#include "tests/support/world.h"

namespace playkit {

constexpr const char* kGate = "UI Root/GrownUpGate";

// Types the gate's answer on its keypad and ticks it, by real taps.
void passGate(zb::test::World& w);
// The text of a label.
std::string text(zb::test::World& w, const std::string& path);

class FeedbackProbe : public FeedbackListener {
public:
    FeedbackProbe() { addFeedbackListener(this); }
    ~FeedbackProbe() override { removeFeedbackListener(this); }
    void heard(const FeedbackEvent& e) override { events.push_back(e); }
    int count(FeedbackKind kind) const;
    // Tells the event unless one of its kind was heard since `before` events.
    void tellUnlessHeard(size_t before, FeedbackKind kind, const std::string& scene, const std::string& asked = "");
    std::vector<FeedbackEvent> events;
};

// Alphabet balloons on its real scene, by real taps: `wrong` wrong balloons first (each on the
// letter asked), then the four letters asked. Returns the letters asked.
std::vector<std::string> playBalloons(zb::test::World& w, FeedbackProbe& probe, int wrong);
// Plays the loaded game to its win through real input (its solver), and lets the win's
// hand-over run until the next scene loads; false when it could not.
bool playToWinAndHandOver(zb::test::World& w, FeedbackProbe& probe);
// Lets frames pass until the scene is `scene` (at most `limit` seconds); false if it never is.
bool waitForScene(zb::test::World& w, const std::string& scene, double limit = 15);

}  // namespace playkit
