// The hint in every game built on the generic drag items, on its real scene through real drags:
// one wrong drop shows nothing; a second in a row makes the right place for that item glow
// (read from the scene tree); the right drop takes the glow away; with the preference "hints"
// at 0 nothing glows; and the game itself (trace, manager fields, the app object's counter) is
// the same with hints on and off.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/custom_drag.h"
#include "framework/drop_places.h"
#include "framework/surface_generic.h"
#include "minigames/doctor/blender_manager.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/collider.h"
#include "platform/ui/draggable.h"
#include "platform/ui/hit_test.h"
#include "tests/support/hint_kit.h"

namespace {

using zb::Object;
using zb::Vec3;
using zb::test::World;

const char* const kDragGames[] = {
    // rotation
    "AnimalBoxes",
    "AnimalOutlines",
    "CrayonBox",
    "FireEngineBuild",
    "JuiceBox",
    "NumberBooks",
    "ShapeCards",
    "ToyBoxes",
    "ToyChests",
    "ToyWords",
    "ToyWords_2",
    "DragDemo",
    // trucks
    "AlphaTrucks",
    "Barrel",
    "FeedKids",
    "Garages",
    "MatchTrucks",
    "PaintTrucks",
    "ShipShapes",
    // rescue
    "BloodPressure",
    "Cages",
    "CarFire",
    "FireTruckShape",
    "FiremenHelmet",
    "FixHouse2",
    "HospitalDino",
    "Mugshot",
    "SickDino",
    "ToolsMatch",
    "ToyWord_Patrol",
    // blocks
    "AddArmour",
    "CopyGrid",
    "CubeFurnace",
    "CubesToChests",
    "FeedBodo",
    "FeedChickens",
    "FeedDog",
    "FixAnimals",
    "FixHouse",
    "ShapeBoard",
    // dinosaurs
    "Baby",
    "Club",
    "DinoFood",
    "DinoShapes",
    "FossilOutline_Trex",
    "FossilOutlines",
    "Nest",
    "VolcanoAlpha",
    "Waterbucket",
    // fairground
    "FixClock",
    "MakeClown",
};

bool open(const Object& o, const std::string& id) {
    auto* s = o.get<Surface_Generic>();
    auto* c = o.get<zb::Collider>();
    return o.isActiveInTree() && s && s->running() && s->id == id && (!c || c->enabled());
}

float distance2(const Vec3& a, const Vec3& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// The nearest open surface that takes this item, as a child would look for it.
Object* placeFor(World& w, const Object& item) {
    const std::string& id = item.get<Custom_Drag>()->id;
    Object* best = nullptr;
    w.engine().forEachObject([&](Object& o) {
        if (open(o, id) && (!best || distance2(o.worldPosition(), item.worldPosition()) <
                                         distance2(best->worldPosition(), item.worldPosition())))
            best = &o;
    });
    return best;
}

// The first free item that has a place to go.
Object* freeItem(World& w) {
    Object* found = nullptr;
    w.engine().forEachObject([&](Object& o) {
        auto* d = o.get<Custom_Drag>();
        if (!found && d && d->running() && placeFor(w, o)) found = &o;
    });
    return found;
}

// Where a drop of this item is wrong: a surface of another id, else a spot with no surface of
// its own id under it.
Vec3 wrongSpot(World& w, Object& item) {
    const std::string& id = item.get<Custom_Drag>()->id;
    Object* other = nullptr;
    w.engine().forEachObject([&](Object& o) {
        auto* s = o.get<Surface_Generic>();
        if (!other && s && o.isActiveInTree() && s->id != id &&
            zb::hitTest(w.engine(), {.point = zb::tapPoint(o), .exclude = &item}) == &o)
            other = &o;
    });
    if (other) return zb::tapPoint(*other);
    for (float x : {-650.f, 650.f, 0.f, -350.f, 350.f})
        for (float y : {-470.f, 470.f, 0.f, -250.f, 250.f}) {
            Object* hit = zb::hitTest(w.engine(), {.point = {x, y, 0}, .exclude = &item});
            auto* s = hit ? hit->get<Surface_Generic>() : nullptr;
            if (!s || s->id != id) return {x, y, 0};
        }
    return {-650, -470, 0};
}

void drop(World& w, Object& item, const Vec3& to) {
    zb::InputDriver(w.engine(), World::kStep).drag(zb::tapPoint(item), to);
    w.advance(1.0);
}

struct Play : hinttest::HintPlay {
    bool played = false;
    Object* target = nullptr;  // what glowed after two misses
    std::string itemId;
    bool targetTakesItem = false;
};

Play play(const std::string& scene, bool hintsOn) {
    World w;
    if (!hintsOn) hinttest::switchHintsOff(w);
    Play p;
    if (!w.load(scene)) return p;
    w.advance(0.5);
    w.clearEvents();
    Object* item = freeItem(w);
    if (!item) return p;
    zb::Weak<Object> held = item;
    p.itemId = item->get<Custom_Drag>()->id;
    drop(w, *item, wrongSpot(w, *item));
    p.glowAfterOne = hinttest::glow(w) != nullptr;
    if (!held.get()) return p;
    drop(w, *held.get(), wrongSpot(w, *held.get()));
    p.glowAfterTwo = hinttest::glow(w) != nullptr;
    if (Object* t = hinttest::glowTarget(w)) {
        p.target = t;
        p.targetTakesItem = open(*t, p.itemId);
        p.glowsOnTarget = hinttest::glowsOn(w, *t);
    }
    if (!held.get()) return p;
    Object* place = placeFor(w, *held.get());
    if (!place) return p;
    drop(w, *held.get(), zb::tapPoint(*place));
    hinttest::finishPlay(w, p);
    p.played = true;
    return p;
}

class DragHint : public ::testing::TestWithParam<const char*> {};

TEST_P(DragHint, TwoWrongDropsMakeTheRightPlaceGlowUntilTheRightDrop) {
    const std::string scene = GetParam();
    Play on = play(scene, true);
    ASSERT_TRUE(on.played) << scene << ": no free generic item with a place, or the item went away";
    ASSERT_NE(on.target, nullptr) << "two wrong drops in a row show the hint";
    EXPECT_TRUE(on.targetTakesItem) << "the glow is on an open place with the item's id '" << on.itemId << "'";
    Play off = play(scene, false);
    ASSERT_TRUE(off.played);
    EXPECT_EQ(off.target, nullptr);
    hinttest::expectHintOnlyGlows(on, off);
}

// The packs' own drag kits: the item is the first free draggable; the right place is whatever
// glowed (the kit knows it), and a drop there must be taken (the item stays or is used up).
const char* const kPackDragGames[] = {
    "FeedSweet",   "CampFire",     "Healthy",     "MedicKit",    "SnowmanBuild",    "Xray",          "LeftRight",
    "CottonCandy", "ShapeToBoard", "MatchToys",   "Stuntman",    "AnimalFaceCount", "PadlockEscape", "FixIgloo",
    "IceCrystal",  "IceTray",      "SnowMachine", "Marshmellow", "MakeDrink",
};

bool isSurface(const Object& o) {
    for (auto& c : o.components()) {
        const std::string& n = c->typeName();
        if (c->alive() && (n.rfind("Surface", 0) == 0 || n.rfind("surface", 0) == 0)) return true;
    }
    return false;
}

Object* freeDraggable(World& w) {
    Object* found = nullptr;
    w.engine().forEachObject([&](Object& o) {
        auto* d = o.get<zb::Draggable>();
        auto* c = o.get<zb::Collider>();
        if (!found && d && d->running() && c && c->running()) found = &o;
    });
    return found;
}

Vec3 emptySpot(World& w, Object& item) {
    for (float x : {-650.f, 650.f, 0.f, -350.f, 350.f})
        for (float y : {-470.f, 470.f, 0.f, -250.f, 250.f}) {
            Object* hit = zb::hitTest(w.engine(), {.point = {x, y, 0}, .exclude = &item});
            if (!hit || !isSurface(*hit)) return {x, y, 0};
        }
    return {-650, -470, 0};
}

struct KitPlay : Play {
    bool taken = false;               // the drop on the glowing place was a right one
    std::string itemPath, placePath;  // the right drop: this item on this place
};

// The item's `id` as its type binds it ("" when it has none).
std::string idOf(const Object& o) {
    for (auto& c : o.components())
        if (auto* f = c->alive() && c->type() ? c->type()->field("id") : nullptr) {
            zb::Value v = f->get(*c);
            if (v.isString()) return v.text;
        }
    return "";
}

KitPlay playKit(const std::string& scene, bool hintsOn, const KitPlay* like) {
    World w;
    if (!hintsOn) hinttest::switchHintsOff(w);
    KitPlay p;
    if (!w.load(scene)) return p;
    w.advance(0.5);
    w.clearEvents();
    Object* item = freeDraggable(w);
    if (!item) return p;
    zb::Weak<Object> held = item;
    drop(w, *item, emptySpot(w, *item));
    p.glowAfterOne = hinttest::glow(w) != nullptr;
    if (!held.get()) return p;
    drop(w, *held.get(), emptySpot(w, *held.get()));
    p.glowAfterTwo = hinttest::glow(w) != nullptr;
    if (!held.get()) return p;
    if (Object* t = hinttest::glowTarget(w)) {
        p.target = t;
        p.glowsOnTarget = hinttest::glowsOn(w, *t);
        // A glowing item (the held one belongs nowhere): the right move is that item to its place.
        Object* other = t->get<zb::Draggable>() ? t : nullptr;
        Object* place = other ? openSurfaceFor(w.engine(), idOf(*other), other->worldPosition()) : t;
        p.itemPath = (other ? other : held.get())->path();
        p.placePath = place ? place->path() : "";
    }
    if (like) p.itemPath = like->itemPath, p.placePath = like->placePath;
    Object* mover = w.engine().findByPath(p.itemPath);
    Object* place = w.engine().findByPath(p.placePath);
    if (!mover || !place) return p;
    zb::Weak<Object> moved = mover;
    Vec3 start = mover->worldPosition();
    drop(w, *mover, zb::tapPoint(*place));
    p.taken = !moved.get() || distance2(moved.get()->worldPosition(), start) > 1;
    hinttest::finishPlay(w, p);
    p.played = true;
    return p;
}

class PackDragHint : public ::testing::TestWithParam<const char*> {};

TEST_P(PackDragHint, TwoWrongDropsMakeTheItemsPlaceGlowUntilTheRightDrop) {
    const std::string scene = GetParam();
    KitPlay on = playKit(scene, true, nullptr);
    ASSERT_NE(on.target, nullptr) << "two wrong drops in a row show the hint";
    ASSERT_TRUE(on.played);
    EXPECT_TRUE(on.taken) << "the glowing place is where the item belongs";
    KitPlay off = playKit(scene, false, &on);
    ASSERT_TRUE(off.played);
    EXPECT_EQ(off.target, nullptr);
    hinttest::expectHintOnlyGlows(on, off);
}

// The blender takes only the recipe's ingredients: two others put in make a recipe ingredient
// glow (the right item to pick up), and putting it in takes the glow away.
KitPlay playBlender(bool hintsOn) {
    World w;
    if (!hintsOn) hinttest::switchHintsOff(w);
    KitPlay p;
    if (!w.load("Blender")) return p;
    w.advance(0.5);
    w.clearEvents();
    auto& m = *w.engine().findTagged("GameController")->get<Blender_Manager>();
    auto inRecipe = [&](Object& o) {
        auto* i = o.get<Blender_DragAndDrop_Item>();
        return std::find(m.chosenItems.begin(), m.chosenItems.end(), i->thisObjectName) != m.chosenItems.end();
    };
    Object *stranger = nullptr, *ingredient = nullptr, *blender = nullptr;
    w.engine().forEachObject([&](Object& o) {
        if (o.get<MyDragAndDropManager_surface>()) blender = &o;
        if (!o.get<Blender_DragAndDrop_Item>() || !o.isActiveInTree()) return;
        Object*& slot = inRecipe(o) ? ingredient : stranger;
        if (!slot) slot = &o;
    });
    if (!stranger || !ingredient || !blender) return p;
    drop(w, *stranger, zb::tapPoint(*blender));
    p.glowAfterOne = hinttest::glow(w) != nullptr;
    drop(w, *stranger, zb::tapPoint(*blender));
    p.glowAfterTwo = hinttest::glow(w) != nullptr;
    if (Object* t = hinttest::glowTarget(w)) {
        p.target = t;
        p.glowsOnTarget = hinttest::glowsOn(w, *t);
        p.taken = t->get<Blender_DragAndDrop_Item>() && inRecipe(*t);
    }
    drop(w, *ingredient, zb::tapPoint(*blender));
    hinttest::finishPlay(w, p);
    p.played = true;
    return p;
}

TEST(PackDragHint, BlenderTwoWrongIngredientsMakeARecipeIngredientGlow) {
    KitPlay on = playBlender(true);
    ASSERT_TRUE(on.played);
    ASSERT_NE(on.target, nullptr) << "two in a row show the hint";
    EXPECT_TRUE(on.taken) << "the glow is on an ingredient of the recipe";
    KitPlay off = playBlender(false);
    ASSERT_TRUE(off.played);
    EXPECT_EQ(off.target, nullptr);
    hinttest::expectHintOnlyGlows(on, off);
}

INSTANTIATE_TEST_SUITE_P(EveryPackDragGame, PackDragHint, ::testing::ValuesIn(kPackDragGames),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(EveryGenericDragGame, DragHint, ::testing::ValuesIn(kDragGames),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
