// The feedback seam on the drag demo: what the play record's listeners hear of each move (once
// per answer, with the scene and what was asked), and the one win a scene asks for.
#include <gtest/gtest.h>

#include "framework/feedback_listener.h"
#include "framework/minigame.h"
#include "platform/ui/label.h"
#include "tests/framework/drag_world.h"
#include "tests/support/kit.h"
#include "tests/support/solvers.h"

namespace fwtest {
namespace {

struct Record : FeedbackListener {
    std::vector<FeedbackEvent> heard_;
    Record() { addFeedbackListener(this); }
    ~Record() override { removeFeedbackListener(this); }
    void heard(const FeedbackEvent& e) override { heard_.push_back(e); }
    int count(FeedbackKind k) const {
        int n = 0;
        for (auto& e : heard_) n += e.kind == k;
        return n;
    }
};

struct Probe : MiniGame {};

TEST(FeedbackSeam, ListenersHearEachMoveOnceWithTheSceneAndWhatWasAsked) {
    DemoWorld w;
    Record record;
    // Two wrong drops in a row: two wrongs, then the hint shows.
    for (int i = 0; i < 2; ++i) {
        w.dragTo("Custom_Drag[id=cat]", {0, 20, 0});
        w.settle();
    }
    ASSERT_EQ(record.count(FeedbackKind::Wrong), 2);
    EXPECT_EQ(record.count(FeedbackKind::Hint), 1);
    EXPECT_EQ(record.heard_.back().kind, FeedbackKind::Hint);
    // Then every item on its surface, to the win.
    int drops = 0;
    while (!zb::test::winRequested(w) && zb::test::dropNext(w)) {
        ++drops;
        w.settle();
    }
    ASSERT_TRUE(zb::test::winRequested(w));
    // The item's right drop and its manager's reward are one answer, told once.
    EXPECT_EQ(record.count(FeedbackKind::Right), drops);
    EXPECT_EQ(record.count(FeedbackKind::Point), drops - 1);
    EXPECT_EQ(record.count(FeedbackKind::Win), 1);
    for (auto& e : record.heard_) EXPECT_EQ(e.scene, "DragDemo");
    // A right drop names the item's id as what was asked.
    auto firstRight =
        std::find_if(record.heard_.begin(), record.heard_.end(), [](auto& e) { return e.kind == FeedbackKind::Right; });
    ASSERT_NE(firstRight, record.heard_.end());
    EXPECT_FALSE(firstRight->asked.empty());
}

TEST(FeedbackSeam, AScenesWinIsAskedForOnceAndForgottenWithTheScene) {
    DemoWorld w;
    auto* game = w.get("UI Root").add<Probe>();
    w.clearEvents();
    EXPECT_TRUE(game->feedback().win(0.5f));
    EXPECT_FALSE(game->feedback().win(0.5f));
    EXPECT_FALSE(game->feedback().win(0, "WinDanceWren"));
    EXPECT_TRUE(game->feedback().won());
    w.advance(1);
    EXPECT_EQ(w.count("call", "op", "WinDance") + w.count("call", "op", "WinDanceWren"), 1);
    ASSERT_TRUE(w.load("DragDemo"));
    auto* again = w.get("UI Root").add<Probe>();
    EXPECT_FALSE(again->feedback().won());
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

TEST(FeedbackSeam, AGameThatAsksForSomethingNamesItWithEachAnswer) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBalloons"));
    Record record;
    auto target = [&] { return w.get("UI Root/TargetSign/TargetLetter").get<zb::Label>()->text(); };
    std::string asked = target();
    ASSERT_FALSE(asked.empty());
    w.tap("AlphabetBalloon_Balloon[id=" + asked + "]");
    ASSERT_FALSE(record.heard_.empty());
    EXPECT_EQ(record.heard_.front().kind, FeedbackKind::Right);
    EXPECT_EQ(record.heard_.front().asked, asked);
    EXPECT_EQ(record.heard_.front().scene, "AlphabetBalloons");
}

}  // namespace
}  // namespace fwtest
