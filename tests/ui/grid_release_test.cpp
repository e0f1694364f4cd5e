// A grid that keeps the order its children are dropped in: with `orderByPosition` the cells
// follow where the children stand, and with `layOutOnRelease` a draggable child that is let go
// lays the grid out again (only through the kit's own release step); a child let go exactly on
// another's place takes that place. Without the two switches
// a grid behaves as before: cells in tree order, and a dropped child stays where it fell.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/collider.h"
#include "platform/ui/grid.h"
#include "tests/ui/ui_world.h"

namespace zb::uitest {

namespace {

// Three items a, b, c in one row 200 apart from x = 0 (the grid at the origin), plus a locking
// item d that skips the kit's release step.
std::string row(bool orderByPosition, bool layOutOnRelease, int columns = 0) {
    auto item = [](const char* name, const char* type) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Picture", "width": 120, "height": 120},
            {"type": "Collider"}, {"type": ")" +
               type + R"("}]})";
    };
    return std::string(
               R"({"objects": [{"name": "G", "components": [{"type": "Grid", "cellWidth": 200, "cellHeight": 200, "columns": )") +
           std::to_string(columns) + R"(, "orderByPosition": )" + (orderByPosition ? "true" : "false") +
           R"(, "layOutOnRelease": )" + (layOutOnRelease ? "true" : "false") + R"(}], "children": [)" +
           item("a", "RecordingDrag") + "," + item("b", "RecordingDrag") + "," + item("c", "RecordingDrag") + "," +
           item("d", "LockingDrag") + "]}]}";
}

std::string orderOf(UiWorld& w, const char* const* names, int n) {
    // The names by cell: the child whose x (then y, for rows) is smallest first.
    std::vector<std::pair<Vec3, std::string>> cells;
    for (int i = 0; i < n; ++i) cells.push_back({w.get(std::string("G/") + names[i]).localPosition(), names[i]});
    std::sort(cells.begin(), cells.end(),
              [](auto& p, auto& q) { return p.first.y != q.first.y ? p.first.y > q.first.y : p.first.x < q.first.x; });
    std::string out;
    for (auto& c : cells) out += c.second;
    return out;
}

}  // namespace

TEST(GridRelease, ADroppedChildTakesTheCellWhereItWasLetGo) {
    struct Case {
        const char* what;
        const char* item;
        Vec3 to;
        const char* order;  // children by cell after the drop
    };
    const Case cases[] = {
        {"a between b and c", "a", {300, 0, 0}, "bacd"},
        {"c before everything", "c", {-150, 40, 0}, "cabd"},
        {"b beyond the end", "b", {900, -60, 0}, "acdb"},
        {"a let go on its own cell", "a", {10, 0, 0}, "abcd"},
        {"a moved on, exactly onto b's place", "a", {200, 0, 0}, "bacd"},
        {"c moved back, exactly onto a's place", "c", {0, 0, 0}, "cabd"},
    };
    const char* names[] = {"a", "b", "c", "d"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiWorld w;
        w.load(row(true, true));
        ASSERT_EQ(orderOf(w, names, 4), "abcd");
        w.drag(w.get(std::string("G/") + c.item).worldPosition(), c.to);
        w.frame();
        EXPECT_EQ(orderOf(w, names, 4), c.order);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.get(std::string("G/") + names[i]).localPosition().y, 0) << "every child back on the row";
        EXPECT_TRUE(w.comp<Collider>(std::string("G/") + c.item).enabled());
    }
}

TEST(GridRelease, WithoutTheSwitchesOrWithoutTheKitsReleaseNothingIsLaidOutAgain) {
    struct Case {
        const char* what;
        bool orderByPosition, layOutOnRelease;
        const char* item;
        bool stays;  // the item stays where it was let go
    };
    const Case cases[] = {
        {"a grid as before", false, false, "a", true},
        {"laid out again, but in tree order", false, true, "a", false},
        {"an item that skips the kit's release step", true, true, "d", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiWorld w;
        w.load(row(c.orderByPosition, c.layOutOnRelease));
        Vec3 from = w.get(std::string("G/") + c.item).worldPosition();
        Vec3 to = from + Vec3{310, -150, 0};
        w.drag(from, to);
        w.frame();
        Vec3 now = w.get(std::string("G/") + c.item).worldPosition();
        if (c.stays) {
            EXPECT_NEAR(now.x, to.x, 0.5);
            EXPECT_NEAR(now.y, to.y, 0.5);
        } else {
            EXPECT_EQ(now, from) << "tree order puts it back in its own cell";
        }
    }
}

TEST(GridRelease, RowsAreReadTopToBottomThenLeftToRight) {
    UiWorld w;
    w.load(row(true, true, 2));  // a b / c d
    const char* names[] = {"a", "b", "c", "d"};
    ASSERT_EQ(orderOf(w, names, 4), "abcd");
    // c dropped on the top row, left of a: it becomes the first cell and pushes the rest on.
    w.drag(w.get("G/c").worldPosition(), Vec3{-80, 20, 0});
    w.frame();
    EXPECT_EQ(orderOf(w, names, 4), "cabd");
    EXPECT_EQ(w.get("G/c").localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(w.get("G/b").localPosition(), (Vec3{0, -200, 0}));
}

}  // namespace zb::uitest
