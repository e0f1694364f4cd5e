// Drag and drop through real input: what the release reports, the collider and depth during
// a drag, locking by skipping the release step, and several fingers at once.
#include <gtest/gtest.h>

#include "platform/ui/collider.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/picture.h"
#include "tests/ui/ui_world.h"

namespace zb::uitest {

namespace {

// Two items on the left, a surface on the right (with a child that has its own collider).
const char* kBoard = R"({"objects": [
  {"name": "Surface", "pos": [500, 0], "components": [
     {"type": "Picture", "width": 300, "height": 300}, {"type": "Collider"}]},
  {"name": "Plain", "pos": [-500, 300], "components": [{"type": "Picture", "width": 200, "height": 200}]},
  {"name": "Apple", "pos": [-500, 0], "components": [
     {"type": "Picture", "width": 100, "height": 100, "depth": 2}, {"type": "Collider"}, {"type": "RecordingDrag"}],
   "children": [{"name": "Leaf", "pos": [0, 0], "components": [
     {"type": "Picture", "width": 60, "height": 60, "depth": 3}, {"type": "Collider"}]}]},
  {"name": "Pear", "pos": [-500, -300], "components": [
     {"type": "Picture", "width": 100, "height": 100, "depth": 2}, {"type": "Collider"}, {"type": "RecordingDrag"}]},
  {"name": "Lock", "pos": [0, -300], "components": [
     {"type": "Picture", "width": 100, "height": 100, "depth": 2}, {"type": "Collider"}, {"type": "LockingDrag"}]}
]})";

// Grabs at the item's edge (not on the Leaf child, whose collider would be hit first).
const Vec3 kAppleGrip{-540, -40, 0};

}  // namespace

// The expected steps begin with "first", which is recorded at load, before a finger is down;
// "start" and "release:" come from the drag itself.
TEST(Drag, ReleaseReportsTheSurfaceUnderTheFingerOrNone) {
    struct Case {
        const char* what;
        Vec3 to;
        const char* reported;
    };
    // The target is where the finger ends, not the item's centre. Plain has a picture but no
    // collider, so a release over it counts as over nothing, while Pear is reported although it is
    // an item and not a surface.
    const Case cases[] = {
        {"over the surface", {500, 100, 0}, "release:Surface"},
        {"over nothing", {0, 400, 0}, "release:none"},
        {"over a picture without collider", {-500, 300, 0}, "release:none"},
        {"over another draggable item", {-500, -300, 0}, "release:Pear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so the apple starts from its place in kBoard with an empty
        // history.
        UiWorld w;
        w.load(kBoard);
        auto& apple = w.comp<RecordingDrag>("Apple");
        w.drag(kAppleGrip, c.to);
        EXPECT_EQ(apple.steps, (std::vector<std::string>{"first", "start", c.reported}));
        // The item followed the finger by its movement, not jumping to it.
        Vec3 p = w.get("Apple").worldPosition();
        // For the first case the finger goes from x = -540 to 500, a movement of 1040, so the
        // apple ends at 540 and not at 500; the 40 between finger and centre is kept. In y it
        // moves 140, from 0 to 140.
        EXPECT_NEAR(p.x, -500 + (c.to.x - kAppleGrip.x), 1e-3);
        EXPECT_NEAR(p.y, 0 + (c.to.y - kAppleGrip.y), 1e-3);
    }
}

TEST(Drag, DuringADragTheColliderIsOffAndTheItemDrawsOnTop) {
    UiWorld w;
    w.writePicture("p", 10, 10);
    w.load(kBoard);
    // A picture without a texture gives no draw item, so these five need one to be counted. Lock
    // gets none and stays out of the list, which is why five items are expected below.
    for (const char* n : {"Surface", "Plain", "Apple", "Apple/Leaf", "Pear"}) w.get(n).get<Picture>()->setTexture("p");
    auto in = w.input();
    in.down(kAppleGrip, 1);
    w.frame();
    // The grip is 40 left of and 40 below the centre, so the apple's centre comes to (540, 40) and
    // the finger stays clear of Leaf, which reaches only 30 from that centre.
    in.move({500, 0, 0}, 1);
    w.frame();
    EXPECT_FALSE(w.get("Apple").get<Collider>()->enabled());
    EXPECT_TRUE(w.comp<RecordingDrag>("Apple").dragging());
    Vec3 apple = w.get("Apple").worldPosition();
    DrawList list = buildDrawList(w.engine());
    ASSERT_EQ(list.items.size(), 5u);
    // The dragged item and its child come last, in their own order, though Leaf alone has
    // the highest depth when nothing is dragged.
    EXPECT_EQ(list.items[3].center, apple);
    // Leaf sits at the apple's own centre, so the centre cannot tell the two apart; the widths 100
    // and 60 can.
    EXPECT_EQ(list.items[3].width, 100);
    EXPECT_EQ(list.items[4].width, 60);
    in.up({500, 0, 0}, 1);
    w.frame();
    EXPECT_TRUE(w.get("Apple").get<Collider>()->enabled());
    EXPECT_FALSE(w.comp<RecordingDrag>("Apple").dragging());
    // The list holds the values from when it was built, so it has to be built again after the
    // release.
    list = buildDrawList(w.engine());
    // Apple and Pear both have depth 2, so tree order decides and Apple comes first; Leaf with its
    // depth of 3 now follows Pear instead of staying next to its parent.
    EXPECT_EQ(list.items[2].center, apple) << "back to its own depth: under the later Pear";
    EXPECT_EQ(list.items[3].center, (Vec3{-500, -300, 0}));
}

// The first drag takes the item by its centre and leaves it at (500, 0). The second starts on that
// very spot, so only the collider that was never switched on again keeps the item from being
// grabbed.
TEST(Drag, SkippingTheReleaseStepLocksTheItem) {
    UiWorld w;
    w.load(kBoard);
    auto& lock = w.comp<LockingDrag>("Lock");
    w.drag({0, -300, 0}, {500, 0, 0});
    EXPECT_EQ(lock.releases, 1);
    Vec3 placed = w.get("Lock").worldPosition();
    w.drag({500, 0, 0}, {0, 400, 0});
    EXPECT_EQ(lock.releases, 1) << "its collider stayed off: it cannot be picked up again";
    EXPECT_EQ(w.get("Lock").worldPosition(), placed);
}

// Only the drag component is disabled, after load has already recorded "first"; the object and its
// collider stay as they are. Neither "start" nor a release may follow, and the pear must not move.
TEST(Drag, ADisabledItemIsNotPickedUp) {
    UiWorld w;
    w.load(kBoard);
    auto& pear = w.comp<RecordingDrag>("Pear");
    pear.setEnabled(false);
    w.drag({-500, -300, 0}, {500, 0, 0});
    EXPECT_EQ(pear.steps, std::vector<std::string>{"first"});
    EXPECT_EQ(w.get("Pear").worldPosition(), (Vec3{-500, -300, 0}));
}

TEST(Drag, TwoFingersDragTwoItems) {
    UiWorld w;
    w.load(kBoard);
    auto in = w.input();
    in.down(kAppleGrip, 1);
    // Both fingers go down before the same frame, so one step has to pick up two items and keep
    // them apart by pointer id.
    in.down({-500, -300, 0}, 2);
    w.frame();
    for (int i = 1; i <= 5; ++i) {
        // The positions are counted from the grip and not from the last step: after five rounds
        // finger 1 has moved 500 to the right and finger 2 has moved 300 up, which brings the
        // apple's x from -500 to 0 and the pear's y from -300 to 0.
        in.move(kAppleGrip + Vec3{100.f * i, 0, 0}, 1);
        in.move(Vec3{-500, -300, 0} + Vec3{0, 60.f * i, 0}, 2);
        w.frame();
    }
    EXPECT_NEAR(w.get("Apple").worldPosition().x, 0, 1e-3);
    EXPECT_NEAR(w.get("Pear").worldPosition().y, 0, 1e-3);
    EXPECT_NEAR(w.get("Pear").worldPosition().x, -500, 1e-3);
    in.up(kAppleGrip + Vec3{500, 0, 0}, 1);
    w.frame();
    EXPECT_TRUE(w.comp<RecordingDrag>("Pear").dragging()) << "lifting one finger leaves the other's item";
    in.up({-500, 0, 0}, 2);
    w.frame();
    EXPECT_FALSE(w.comp<RecordingDrag>("Pear").dragging());
}

TEST(Drag, ASecondFingerOnADraggedItemDoesNothing) {
    UiWorld w;
    w.load(kBoard);
    auto in = w.input();
    // The pear is taken exactly at its centre, so its centre follows the finger without an offset
    // and can be put precisely on the lock.
    in.down({-500, -300, 0}, 1);
    w.frame();
    in.move({0, -300, 0}, 1);  // the pear now lies right over the lock
    w.frame();
    Vec3 at = w.get("Pear").worldPosition();
    // The rest of the test means something only if the two items really coincide, so it stops here
    // if they do not.
    ASSERT_EQ(at, w.get("Lock").worldPosition());
    in.down(at, 2);  // a second finger on the dragged pear, the lock below it
    w.frame();
    in.move(at + Vec3{0, 300, 0}, 2);
    w.frame();
    EXPECT_EQ(w.get("Pear").worldPosition(), at) << "only the finger that picked it up moves it";
    EXPECT_EQ(w.get("Lock").worldPosition(), at) << "nor does the finger reach the item below";
    EXPECT_FALSE(w.comp<LockingDrag>("Lock").dragging());
    in.up(at + Vec3{0, 300, 0}, 2);
    w.frame();
    EXPECT_TRUE(w.comp<RecordingDrag>("Pear").dragging()) << "lifting the second finger does not drop it";
    // The move and the lift are queued for one frame; the release must still be judged at the new
    // place, over the surface.
    in.move({500, 0, 0}, 1);
    in.up({500, 0, 0}, 1);
    w.frame();
    // One "start" and one release in the whole history: the second finger added no step of its
    // own.
    EXPECT_EQ(w.comp<RecordingDrag>("Pear").steps, (std::vector<std::string>{"first", "start", "release:Surface"}));
    EXPECT_EQ(w.comp<LockingDrag>("Lock").releases, 0);
}

TEST(Drag, AFingerLiftedOutsideTheWindowStillReleases) {
    UiWorld w;
    w.load(kBoard);
    auto in = w.input();
    in.down(kAppleGrip, 1);
    w.frame();
    // No move comes before this, so the lift alone carries the new position. Nothing lies there,
    // so "none" is reported, and the collider must come back on just as after a normal drop.
    in.up({-5000, 3000, 0}, 1);  // far off screen
    w.frame();
    auto& apple = w.comp<RecordingDrag>("Apple");
    EXPECT_FALSE(apple.dragging());
    EXPECT_EQ(apple.steps.back(), "release:none");
    EXPECT_TRUE(w.get("Apple").get<Collider>()->enabled());
}

TEST(Drag, AnItemDestroyedMidDragIsDroppedSafely) {
    UiWorld w;
    w.load(kBoard);
    auto in = w.input();
    in.down(kAppleGrip, 1);
    w.frame();
    // Finger 1 is still down and holds the apple. The move and the lift that follow arrive for an
    // item that is gone, and must neither fail nor leave the finger bound to it.
    w.get("Apple").destroy();
    in.move({0, 0, 0}, 1);
    w.frame();
    in.up({0, 0, 0}, 1);
    w.frame();
    EXPECT_EQ(w.engine().findByPath("Apple"), nullptr);
    w.drag({-500, -300, 0}, {500, 0, 0}, 1);  // the same finger works again
    EXPECT_EQ(w.comp<RecordingDrag>("Pear").steps.back(), "release:Surface");
}

}  // namespace zb::uitest
