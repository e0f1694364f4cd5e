// Grid layout and the scroll list: cells in rows and columns, laying out again, rows from a
// template, scrolling with a glide that stops at the ends, and drags that do not click rows.
#include <gtest/gtest.h>

#include "platform/ui/grid.h"
#include "platform/ui/scroll_list.h"
#include "tests/ui/ui_world.h"

namespace zb::uitest {

TEST(Grid, LaysOutActiveChildrenAndLaysOutAgain) {
    UiWorld w;
    w.load(R"({"objects": [{"name": "G", "pos": [100, 100], "components": [
        {"type": "Grid", "columns": 2, "cellWidth": 150, "cellHeight": 120}],
      "children": [{"name": "a", "pos": [0, 0, 5]}, {"name": "b"}, {"name": "c"}, {"name": "d"}, {"name": "e"}]}]})");
    struct Cell {
        const char* name;
        Vec3 local;
    };
    for (const Cell& c : {Cell{"G/a", {0, 0, 5}}, Cell{"G/b", {150, 0, 0}}, Cell{"G/c", {0, -120, 0}},
                          Cell{"G/d", {150, -120, 0}}, Cell{"G/e", {0, -240, 0}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w.get(c.name).localPosition(), c.local) << "each child keeps its own z";
    }
    // Hiding a child and repositioning closes the gap; a grid switched on lays out too.
    w.get("G/b").setActive(false);
    auto& grid = w.comp<Grid>("G");
    grid.reposition();
    EXPECT_EQ(w.get("G/c").localPosition(), (Vec3{150, 0, 0}));
    EXPECT_EQ(w.get("G/e").localPosition(), (Vec3{150, -120, 0}));
    grid.setEnabled(false);
    w.get("G/b").setActive(true);
    grid.setEnabled(true);
    EXPECT_EQ(w.get("G/c").localPosition(), (Vec3{0, -120, 0}));
}

TEST(Grid, ACentredRowSitsAroundTheOrigin) {
    UiWorld w;
    w.load(R"({"objects": [{"name": "G", "components": [{"type": "Grid", "cellWidth": 100, "centred": true}],
      "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]}]})");
    EXPECT_EQ(w.get("G/a").localPosition().x, -100);
    EXPECT_EQ(w.get("G/c").localPosition().x, 100);
}

namespace {

// A list with its view from y = 300 down to y = -300 and rows of 100 with a button each.
void listWorld(UiWorld& w, int rows) {
    w.writeTemplate("Row", R"({"root": {"name": "Row", "components": [
        {"type": "Picture", "width": 700, "height": 90, "depth": 1}, {"type": "Recorder"},
        {"type": "Button", "bindings": [{"op": "Ping"}]}]}})");
    w.load(R"({"objects": [{"name": "List", "pos": [0, 300], "components": [
        {"type": "ScrollList", "rowTemplate": "Row", "rowHeight": 100, "viewHeight": 600, "width": 800}]}]})");
    auto& list = w.comp<ScrollList>("List");
    for (int i = 0; i < rows; ++i) ASSERT_NE(list.addRow(), nullptr);
}

}  // namespace

TEST(ScrollList, RowsComeFromTheTemplateAndClearEmptiesIt) {
    UiWorld w;
    listWorld(w, 3);
    auto& list = w.comp<ScrollList>("List");
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_NEAR(list.row(2)->worldPosition().y, 300 - 250, 1e-4);
    w.tap({0, 300 - 150, 0});  // the second row
    EXPECT_EQ(list.row(1)->get<Recorder>()->got, std::vector<std::string>{"Ping"});
    list.clear();
    EXPECT_EQ(list.rowCount(), 0);
    w.frame();
    EXPECT_EQ(list.content()->children().size(), 0u);
}

TEST(ScrollList, ADragScrollsGlidesAndStopsWithoutClickingARow) {
    UiWorld w;
    listWorld(w, 20);  // 2000 of rows in a 600 view: up to 1400 of scroll
    auto& list = w.comp<ScrollList>("List");
    EXPECT_EQ(list.maxScroll(), 1400);
    auto in = w.input();
    in.down({0, -200, 0}, 1);
    w.frame();
    for (int i = 1; i <= 5; ++i) {
        in.move({0, -200.f + 60 * i, 0}, 1);
        w.frame();
    }
    EXPECT_NEAR(list.scroll(), 300, 1e-3) << "the rows follow the finger";
    in.up({0, 100, 0}, 1);
    w.frame();
    EXPECT_TRUE(list.gliding());
    float atRelease = list.scroll();
    for (int i = 0; i < 600 && list.gliding(); ++i) w.frame();
    EXPECT_FALSE(list.gliding()) << "the glide comes to a stop";
    EXPECT_GT(list.scroll(), atRelease);
    EXPECT_LE(list.scroll(), 1400);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(list.row(i)->get<Recorder>()->got.empty()) << "row " << i;
}

TEST(ScrollList, ScrollingStopsAtBothEndsAndHidesRowsOutsideTheView) {
    UiWorld w;
    listWorld(w, 20);
    auto& list = w.comp<ScrollList>("List");
    w.drag({0, -250, 0}, {0, 250, 0});  // fast upward flicks
    w.drag({0, -250, 0}, {0, 250, 0});
    w.drag({0, -250, 0}, {0, 250, 0});
    w.drag({0, -250, 0}, {0, 250, 0});
    for (int i = 0; i < 600 && list.gliding(); ++i) w.frame();
    EXPECT_EQ(list.scroll(), 1400);
    w.drag({0, 250, 0}, {0, -290, 0});
    w.drag({0, 250, 0}, {0, -290, 0});
    w.drag({0, 250, 0}, {0, -290, 0});
    for (int i = 0; i < 600 && list.gliding(); ++i) w.frame();
    EXPECT_EQ(list.scroll(), 0);
    // Row 7 (centre 300 - 750 = -450) is below the view: a tap there reaches nothing.
    w.tap({0, -450, 0});
    EXPECT_TRUE(list.row(7)->get<Recorder>()->got.empty());
    w.tap({0, 300 - 50, 0});
    EXPECT_EQ(list.row(0)->get<Recorder>()->got, std::vector<std::string>{"Ping"}) << "a short tap still clicks";
}

}  // namespace zb::uitest
