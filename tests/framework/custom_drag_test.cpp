// The generic drag item through real drags on the demo scene: what a correct drop sends and
// does under each switch, what every kind of wrong drop does, and the filled surface.
#include <gtest/gtest.h>

#include <functional>

#include "framework/custom_generic_game.h"
#include "platform/ui/collider.h"
#include "platform/ui/picture.h"
#include "shell/my_app_singleton.h"
#include "tests/framework/drag_world.h"

namespace fwtest {
namespace {

using zb::Vec3;

// Only x and y are compared, so a difference in z passes; the tolerance is absolute, 0.001 on each
// axis.
bool near(const Vec3& a, const Vec3& b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// A plain, case-sensitive substring search that stops at the first hit; an empty log gives false.
bool anyLogContains(const std::vector<std::string>& logs, const std::string& part) {
    for (auto& l : logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST(CustomDrag, CorrectMatchCarriesTheFormTheSwitchesChoose) {
    struct Case {
        bool sendID, sendObject;
        const char* form;  // "none", "id" or "object"
    };
    const Case cases[] = {
        {false, false, "none"},
        {true, false, "id"},
        {false, true, "object"},
        {true, true, "object"},  // the object wins over the id
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("sendID=") + (c.sendID ? "1" : "0") + " sendObject=" + (c.sendObject ? "1" : "0"));
        // A new world for each row, so the score and the recorders start empty.
        DemoWorld w;
        // Both recorders sit beside the game's own manager on one object, so a single message is
        // offered to all three and the parameter types show which form it had.
        auto* byId = w.gameController().add<MatchById>();
        auto* byObject = w.gameController().add<MatchByObject>();
        auto* game = w.gameController().get<Custom_GenericGame>();
        Custom_Drag& cat = w.item("Cat");
        clearSwitches(cat);
        cat.sendID = c.sendID;
        cat.sendObject = c.sendObject;
        w.drag("Custom_Drag[id=cat]", "Surface_Generic[id=cat]");

        EXPECT_EQ(game->score, 1);  // the manager's own no-argument form takes every message
        std::string form = "none";
        if (!byId->got.empty()) form = "id";
        // Checked after the id, so this would also read "object" if both forms had arrived; the
        // size check below is what catches that double delivery.
        if (!byObject->got.empty()) form = "object";
        EXPECT_EQ(form, c.form);
        EXPECT_LE(byId->got.size() + byObject->got.size(), 1u);
        // The rows where this form did not arrive leave the vector empty, so got[0] may only be
        // read under this condition.
        if (form == "id") {
            EXPECT_EQ(byId->got[0], "cat");
        }
        if (form == "object") {
            EXPECT_EQ(byObject->got[0], cat.object());
        }
    }
}

TEST(CustomDrag, EachSwitchDoesItsPartOfACorrectDrop) {
    // The defaults describe a correct drop with every switch off, so each row names only what its
    // own switch changes.
    struct Outcome {
        bool itemAlive = true, surfaceAlive = true, itemLocked = false, colliderOn = true;
        std::string surfaceId = "cat";
        std::string texture = "Games/Boxes/box_cat";
    };
    struct Case {
        const char* what;
        std::function<void(Custom_Drag&)> set;
        Outcome expect;
    };
    const Case cases[] = {
        {"no switch", [](Custom_Drag&) {}, {}},
        {"destroyMe", [](Custom_Drag& d) { d.destroyMe = true; }, {.itemAlive = false}},
        {"destroyOther", [](Custom_Drag& d) { d.destroyOther = true; }, {.surfaceAlive = false}},
        {"matchPosition",
         [](Custom_Drag& d) { d.matchPosition = true; },
         {.itemLocked = true, .surfaceId = Surface_Generic::kFilled}},
        {"disableSurfaceCollider", [](Custom_Drag& d) { d.disableSurfaceCollider = true; }, {.colliderOn = false}},
        {"replaceSurfaceTexture",
         [](Custom_Drag& d) { d.replaceSurfaceTexture = "Games/Boxes/box_green"; },
         {.texture = "Games/Boxes/box_green"}},
        {"replaceSurfaceTexture, missing picture",
         [](Custom_Drag& d) { d.replaceSurfaceTexture = "Games/Boxes/no_such_box"; },
         {.texture = ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DemoWorld w;
        Custom_Drag& cat = w.item("Cat");
        clearSwitches(cat);
        c.set(cat);
        // The drop may destroy the item or the surface, so both are watched through weak handles;
        // after the drag the plain reference cat is no longer used.
        zb::Weak<zb::Object> item(cat.object());
        zb::Weak<zb::Object> box(&w.surface("CatBox"));
        zb::Weak<Surface_Generic> surface(box->get<Surface_Generic>());
        // Released a little off the surface's centre, so a snap is visible.
        Vec3 drop = box->worldPosition() + Vec3{40, -30, 0};
        w.dragTo("Custom_Drag[id=cat]", drop);
        // One more frame before the handles are tested, the same step the other tests take after a
        // destroy().
        w.frame();

        // Outside the table because it holds for every row: no switch changes whether the match is
        // counted.
        EXPECT_EQ(w.gameController().get<Custom_GenericGame>()->score, 1);
        EXPECT_EQ(bool(item), c.expect.itemAlive);
        EXPECT_EQ(bool(box), c.expect.surfaceAlive);
        if (item) {
            EXPECT_EQ(item->get<Custom_Drag>()->enabled(), !c.expect.itemLocked);
            Vec3 at = item->worldPosition();
            // Without the lock the item stays where it was released, 40 and -30 off the centre;
            // with it, it must sit on the centre. The surface's position is read only when a lock
            // is expected, which is never the row that destroys the surface.
            EXPECT_TRUE(near(at, c.expect.itemLocked ? box->worldPosition() : drop)) << at.x << "," << at.y;
        }
        if (box) {
            EXPECT_EQ(surface->id, c.expect.surfaceId);
            EXPECT_EQ(box->get<zb::Collider>()->enabled(), c.expect.colliderOn);
            // For the missing picture the expected name is empty: the old "box_cat" does not stay
            // on the surface.
            EXPECT_EQ(box->get<zb::Picture>()->textureName(), c.expect.texture);
        }
    }
}

TEST(CustomDrag, ACorrectDropWithoutLockCanBePickedUpAgain) {
    DemoWorld w;
    clearSwitches(w.item("Cat"));
    w.drag("Custom_Drag[id=cat]", "Surface_Generic[id=cat]");
    w.settle();
    w.dragTo("Custom_Drag[id=cat]", {0, 0, 0});  // onto nothing: back to where it first stood
    EXPECT_TRUE(near(w.get("UI Root/Items/Cat").localPosition(), w.item("Cat").startPos));
    // Still 1 from the first drop: the return neither takes the point away nor adds another.
    EXPECT_EQ(w.gameController().get<Custom_GenericGame>()->score, 1);
}

// The dog's spot renamed, and where it stands.
Vec3 onSurfaceWithId(DemoWorld& w, const std::string& id) {
    // Called while the argument of dragTo is worked out, so the new id is in place before the drag
    // begins.
    w.surface("DogSpot").get<Surface_Generic>()->id = id;
    return w.surface("DogSpot").worldPosition();
}

TEST(CustomDrag, WrongDropsReturnTheItemAndRunTheTryAgainFeedback) {
    struct Case {
        const char* what;
        // A function rather than a fixed point, because the positions can only be read from the
        // world built for that row.
        std::function<Vec3(DemoWorld&)> where;
    };
    const Case cases[] = {
        {"on nothing",
         [](DemoWorld&) {
             return Vec3{0, 20, 0};
         }},
        {"on something that is not a surface", [](DemoWorld& w) { return w.get("UI Root/Pumpkin").worldPosition(); }},
        {"on another item", [](DemoWorld& w) { return w.get("UI Root/Items/Dog").worldPosition(); }},
        {"on a surface with another id", [](DemoWorld& w) { return w.surface("DogSpot").worldPosition(); }},
        // Ids match whole: neither one that starts with the item's id nor one the item's id starts with.
        {"on a surface whose id starts with the item's", [](DemoWorld& w) { return onSurfaceWithId(w, "cats"); }},
        {"on a surface whose id the item's starts with", [](DemoWorld& w) { return onSurfaceWithId(w, "ca"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DemoWorld w;
        SharedFeedback* app = SharedFeedback::instance();
        ASSERT_NE(app, nullptr);
        zb::Object& cat = w.get("UI Root/Items/Cat");
        const Vec3 start = cat.localPosition();
        // Drops what was recorded while the scene loaded, so the sound counted below belongs to
        // this drop alone.
        w.clearEvents();
        w.dragTo("Custom_Drag[id=cat]", c.where(w));

        // No time is advanced first: the item must already be back when dragTo returns.
        EXPECT_TRUE(near(cat.localPosition(), start));
        EXPECT_EQ(w.gameController().get<Custom_GenericGame>()->score, 0);
        EXPECT_EQ(w.count("play", "clip", "Lines/TryAgain/mistake2"), 1);
        // The sound is checked straight after the drop, but the wrong-answer count only 0.6 s
        // later, which leaves room for feedback that registers with a short delay.
        w.advance(0.6);
        EXPECT_EQ(app->wrongAnswerCount, 1);
        // The item still works: a correct drop after the wrong one counts.
        w.settle();
        w.drag("Custom_Drag[id=cat]", "Surface_Generic[id=cat]");
        EXPECT_EQ(w.gameController().get<Custom_GenericGame>()->score, 1);
    }
}

TEST(CustomDrag, ACorrectDropResetsTheWrongAnswerCount) {
    DemoWorld w;
    SharedFeedback* app = SharedFeedback::instance();
    ASSERT_NE(app, nullptr);
    for (int i = 0; i < 2; ++i) {
        w.dragTo("Custom_Drag[id=cat]", {0, 20, 0});
        w.settle();
    }
    // Without this the zero at the end would prove nothing, since the count could have been zero
    // all along.
    ASSERT_EQ(app->wrongAnswerCount, 2);
    // The wrong drops were the cat's and the right one is the dog's, so the count is shared by the
    // items rather than kept for each.
    w.drag("Custom_Drag[id=dog]", "Surface_Generic[id=dog]");
    EXPECT_EQ(app->wrongAnswerCount, 0);
}

TEST(CustomDrag, ASnappedSurfaceTurnsAwayASecondItemWithTheSameId) {
    DemoWorld w;
    zb::Object& cow = w.get("UI Root/Items/Cow");
    zb::Object& cow2 = w.get("UI Root/Items/Cow2");
    zb::Object& spot = w.surface("CowSpot");
    // Addressed by path because the two cows share an id, so a selector by id could not tell them
    // apart. The switches are left as the scene sets them.
    w.drag("UI Root/Items/Cow", "UI Root/Surfaces/CowSpot");
    EXPECT_TRUE(near(cow.worldPosition(), spot.worldPosition()));
    EXPECT_FALSE(cow.get<Custom_Drag>()->enabled());
    // The marker replaces the surface's own id, so the second cow's id no longer equals it and its
    // drop goes the way of any other mismatch. The text is spelled out here, so a change to it
    // shows up.
    EXPECT_EQ(spot.get<Surface_Generic>()->id, "alreadycontainsobject");
    w.settle();

    const Vec3 start2 = cow2.localPosition();
    // Released at the surface's edge, so the locked first cow is not what lies under the finger.
    w.dragTo("UI Root/Items/Cow2", spot.worldPosition() + Vec3{0, -88, 0});
    EXPECT_TRUE(near(cow2.localPosition(), start2));
    EXPECT_EQ(w.gameController().get<Custom_GenericGame>()->score, 1);
    // Events were not cleared in this test, so this also shows that the first, correct drop played
    // no mistake line.
    EXPECT_EQ(w.count("play", "clip", "Lines/TryAgain/mistake2"), 1);

    // The locked cow cannot be picked up again.
    const Vec3 locked = cow.worldPosition();
    w.dragTo("UI Root/Items/Cow", {0, 0, 0});
    EXPECT_TRUE(near(cow.worldPosition(), locked));
}

TEST(CustomDrag, PickUpSpeaksThroughTheManagerAndAMissingHandlerDoesNotStopTheDrag) {
    {
        DemoWorld w;
        w.clearEvents();
        w.drag("Custom_Drag[id=orange]", "Surface_Generic[id=orange]");
        EXPECT_EQ(w.count("play", "clip", "Lines/Misc/orange"), 1);
        EXPECT_EQ(w.gameController().get<Custom_GenericGame>()->score, 1);
    }
    {
        DemoWorld w;
        // A manager that only counts matches: nothing on "GameController" hears the pick-up.
        w.gameController().get<Custom_GenericGame>()->destroy();
        // Lets the removal take effect before the replacement manager is added.
        w.frame();
        auto* counter = w.gameController().add<MatchCounter>();
        w.clearEvents();
        w.drag("Custom_Drag[id=orange]", "Surface_Generic[id=orange]");
        // The pick-up message that found no handler leaves a log line naming the operation, and
        // the drag still goes on to deliver "CorrectMatch" below.
        EXPECT_TRUE(anyLogContains(w.logs(), "'AudioWhenDragged'"));
        EXPECT_EQ(counter->got, 1);
    }
}

TEST(CustomDrag, WithoutAnAppObjectDropsAreLoggedAndSurvived) {
    DemoWorld w;
    w.get("AppObject").destroy();
    w.frame();
    // The rest only means something if the app object is really gone.
    ASSERT_EQ(MyAppSingleton::Instance(), nullptr);
    zb::Object& cat = w.get("UI Root/Items/Cat");
    const Vec3 start = cat.localPosition();
    w.dragTo("Custom_Drag[id=cat]", {0, 20, 0});
    EXPECT_TRUE(near(cat.localPosition(), start));
    // The correct path is tried as well as the wrong one: the return and the score must both work
    // without the shared feedback.
    w.drag("Custom_Drag[id=dog]", "Surface_Generic[id=dog]");
    EXPECT_EQ(w.gameController().get<Custom_GenericGame>()->score, 1);
    EXPECT_TRUE(anyLogContains(w.logs(), "no app object"));
}

}  // namespace
}  // namespace fwtest
