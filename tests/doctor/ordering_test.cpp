// The ordering rows: the row is judged as it is shown after the grid has laid it out again
// (an item let go exactly on a neighbour's place takes that place), a rearranged row keeps its
// order, there are no wrong answers, and the game ends once however often the child goes on
// dragging an ordered row.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/doctor/ordering_game.h"
#include "platform/ui/grid.h"
#include "tests/doctor/doctor_kit.h"

namespace {

using doctor::manager;
using doctor::World;

// The beakers left to right.
std::vector<zb::Object*> shown(World& w) {
    std::vector<zb::Object*> row;
    for (auto& b : manager<OrderingGame>(w).beaker) row.push_back(b.get());
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->worldPosition().x < b->worldPosition().x; });
    return row;
}

// Lays the row out as `order` (indices into beaker, left to right), as the scene could.
void layOut(World& w, const std::vector<int>& order) {
    auto& m = manager<OrderingGame>(w);
    for (size_t cell = 0; cell < order.size(); ++cell)
        m.beaker[static_cast<size_t>(order[cell])]->setLocalPosition({static_cast<float>(cell) * 1000, 0, 0});
    m.myGrid->reposition();
}

}  // namespace

TEST(DoctorOrdering, TheRowIsJudgedAsItIsShownAfterTheDrop) {
    struct Case {
        const char* scene;
        std::vector<int> before;  // beaker indices, left to right
        int dragged, onto;        // let go exactly on the place of `onto`
    };
    // The two first entries swapped; the dragged one let go on the other's place takes it.
    const Case cases[] = {
        {"LeastFull", {1, 0, 2, 3, 4}, 0, 1},
        {"MostFull", {4, 3, 2, 0, 1}, 0, 1},
        {"Tounges", {3, 2, 0, 1}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        World w;
        ASSERT_TRUE(w.load(c.scene));
        layOut(w, c.before);
        auto& m = manager<OrderingGame>(w);
        zb::Object* dragged = m.beaker[static_cast<size_t>(c.dragged)].get();
        zb::Vec3 place = m.beaker[static_cast<size_t>(c.onto)]->worldPosition();
        w.clearEvents();
        w.touchDown(dragged->worldPosition(), 1);
        w.frame();
        w.touchMove(place, 1);
        w.frame();
        w.touchUp(place, 1);
        w.frame();
        EXPECT_EQ(dragged->worldPosition(), place) << "it took the place it was let go on";
        w.advance(1);
        EXPECT_TRUE(m.finished()) << "the row as shown is in order";
        EXPECT_EQ(zb::test::callTimes(w, "UserCompletedAMiniGame").size(), 1u);
        EXPECT_EQ(doctor::tryAgains(w), 0);
    }
}

TEST(DoctorOrdering, AnOrderedRowEndsTheGameOnceAndUnorderedReleasesAreNotWrong) {
    World w;
    ASSERT_TRUE(w.load("LeastFull"));
    auto& m = manager<OrderingGame>(w);
    layOut(w, {0, 1, 2, 4, 3});
    w.clearEvents();
    // Out of order and let go back on its own place: nothing happens, not even a try-again.
    w.dragTo(m.beaker[0]->path(), m.beaker[0]->worldPosition() + zb::Vec3{0, 40, 0});
    w.advance(1);
    EXPECT_FALSE(m.finished());
    EXPECT_EQ(doctor::tryAgains(w), 0) << "there are no wrong answers in the ordering games";
    EXPECT_EQ(w.count("play", "source", "GameController/SoundFx"), 1) << "every release makes the row's sound";

    w.dragTo(m.beaker[3]->path(), m.beaker[4]->worldPosition() - zb::Vec3{90, 0, 0});
    w.advance(0.2);
    ASSERT_TRUE(m.finished());
    std::vector<zb::Object*> row = shown(w);
    for (size_t i = 0; i < row.size(); ++i)
        EXPECT_EQ(row[i], m.beaker[i].get()) << "the row keeps the order it was dragged into";
    // Dragging an ordered row about before the next scene comes ends nothing again.
    for (int i = 0; i < 3; ++i) {
        w.dragTo(m.beaker[2]->path(), m.beaker[2]->worldPosition() + zb::Vec3{20, 30, 0});
        w.advance(0.4);
    }
    w.advance(1);
    EXPECT_EQ(zb::test::callTimes(w, "EndGame").size(), 1u);
    EXPECT_EQ(zb::test::callTimes(w, "UserCompletedAMiniGame").size(), 1u) << "the game ends once";
}
