// What two drop games change besides the score: a fed kid's thought cloud goes (the melon is
// the water melon's), a painted truck takes its colour's picture after its own sound and
// before the chime; ids outside the lists still count but change no picture.
#include <gtest/gtest.h>

#include "minigames/trucks/feed_kids.h"
#include "minigames/trucks/paint_trucks_manager.h"
#include "platform/ui/picture.h"
#include "tests/trucks/trucks_games.h"

namespace {

const char* const kFruit[] = {"apple", "plum", "melon", "orange", "pineapple"};
const char* const kColours[] = {"red", "blue", "green", "yellow", "orange", "purple", "pink"};

// The cloud the manager hides for a fruit.
zb::Object* cloud(FeedKids& m, const std::string& fruit) {
    // Spells out which manager field belongs to which fruit id, as "melon" and waterMelon differ.
    // Any name not tested here falls through to the pineapple cloud, so call it only with names
    // from kFruit.
    if (fruit == "apple") return m.apple.get();
    if (fruit == "plum") return m.plum.get();
    if (fruit == "melon") return m.waterMelon.get();
    if (fruit == "orange") return m.orange.get();
    return m.pineapple.get();
}

// Adds 1 for each cloud that is active together with its parents, so a cloud under a hidden parent
// is not counted.
int visibleClouds(FeedKids& m) {
    int n = 0;
    for (const char* f : kFruit) n += cloud(m, f)->isActiveInTree();
    return n;
}

TEST(FeedKids, EachFedKidsCloudGoesAndAnUnknownFruitHidesNothing) {
    auto w = trucks::open("FeedKids");
    auto& m = *w->get("GameController").get<FeedKids>();
    for (const char* f : {"melon", "apple", "pineapple"}) {
        SCOPED_TRACE(f);
        w->drag(std::string("Custom_Drag[id=") + f + "]", std::string("Surface_Generic[id=") + f + "]");
        w->advance(1);
        // Checks the wiring in the scene: the cloud the manager holds for this fruit must sit
        // under the surface with the same id. Otherwise the wrong kid's cloud could vanish while
        // the count still came out right.
        EXPECT_EQ(cloud(m, f)->parent()->get<Surface_Generic>()->id, f) << "the cloud of the kid that wants it";
        EXPECT_FALSE(cloud(m, f)->isActiveInTree());
    }
    // Three of the five kids were fed, so two clouds are left.
    EXPECT_EQ(visibleClouds(m), 2) << "only the fed kids' clouds went";
    EXPECT_EQ(m.score, 3);

    // Delivered straight to the controller, because this fruit is not one of the five in kFruit.
    // The score goes from 3 to 4 and the two remaining clouds stay.
    w->get("GameController").deliver("CorrectMatch", zb::Arg("banana"));
    EXPECT_EQ(m.score, 4) << "an unknown fruit still counts";
    EXPECT_EQ(visibleClouds(m), 2);
}

std::string truckPicture(zb::test::World& w, const std::string& colour) {
    return w.get("UI Root/Trucks/truck_" + colour).get<zb::Picture>()->textureName();
}

TEST(PaintTrucks, APaintedTruckTakesItsColourAfterTheSplashAndBeforeTheChime) {
    auto w = trucks::open("PaintTrucks");
    // Leaves only the sounds of this drag to be searched for the splash and the chime.
    w->clearEvents();
    w->drag("Custom_Drag[id=purple]", "Surface_Generic[id=purple]");
    w->advance(0.5);
    // Looks at every truck, so painting a second one fails too: purple takes
    // "Textures/Trucks/truck_purple", while red, for example, keeps
    // "Games/PaintTrucks/truck_blank_red".
    for (const char* c : kColours)
        EXPECT_EQ(truckPicture(*w, c), std::string(c) == "purple" ? "Textures/Trucks/truck_purple"
                                                                  : std::string("Games/PaintTrucks/truck_blank_") + c);
    // Positions of the first splash and first chime in the trace, with -1 for not heard. Positions
    // are compared rather than times, because two sounds started in the same frame can carry the
    // same time.
    int splash = -1, chime = -1;
    for (size_t i = 0; i < w->events.size(); ++i) {
        auto& e = w->events[i];
        if (e.ev != "play") continue;
        if (splash < 0 && e.str("clip") == "SoundFx/Trucks/splash") splash = static_cast<int>(i);
        if (chime < 0 && e.str("clip") == "SoundFx/magic-chime-01") chime = static_cast<int>(i);
    }
    // Both must be found first: a missing splash at -1 would otherwise pass the less-than check.
    ASSERT_GE(splash, 0);
    ASSERT_GE(chime, 0);
    EXPECT_LT(splash, chime) << "the truck's own sound comes before the chime";

    w->get("GameController").deliver("CorrectMatch", zb::Arg("teal"));
    // One for the purple truck and one for teal.
    EXPECT_EQ(w->get("GameController").get<PaintTrucks_Manager>()->score, 2) << "an unknown colour still counts";
    for (const char* c : kColours)
        if (std::string(c) != "purple") {
            // Teal must not have painted any truck that was still blank; purple is skipped because
            // it already has its colour.
            EXPECT_EQ(truckPicture(*w, c), std::string("Games/PaintTrucks/truck_blank_") + c);
        }
}

}  // namespace
