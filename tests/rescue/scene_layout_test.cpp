// Every rescue scene as a child meets it: the app object, "UI Root" and "_LevelLoader" are
// there, a speaker button says the scene's own instruction, characters leave for the dance,
// and everything that can be touched is at least 84 units wide and high and lies inside the
// narrowest screen (1440 x 1080), also the answers and boxes that are only shown later; a number
// card put on its box leaves the box's number in sight.
#include "framework/surface_generic.h"
#include "platform/ui/collider.h"
#include "shell/level_loader.h"
#include "shell/my_app_singleton.h"
#include "shell/scene_components.h"
#include "tests/rescue/rescue_world.h"

namespace rescue {
namespace {

class RescueScenes : public testing::TestWithParam<std::string> {};

TEST_P(RescueScenes, HaveTheGameSceneObjectsAndTouchTargetsAChildCanReach) {
    const std::string scene = GetParam();
    World w;
    ASSERT_TRUE(w.load(scene));
    EXPECT_TRUE(MyAppSingleton::Instance());
    EXPECT_TRUE(w->findByName("UI Root"));
    zb::Object* loader = w->findByName("_LevelLoader");
    EXPECT_TRUE(loader && loader->get<LevelLoader>());

    zb::Object* speaker = w->findTagged("speaker");
    ASSERT_TRUE(speaker);
    auto* message = speaker->get<Speaker_UserMessage>();
    ASSERT_TRUE(message && message->userMessage && message->userMessage->clip());
    EXPECT_EQ(message->userMessage->clip()->path, "Lines/UserMessages/" + scene);
    EXPECT_TRUE(w->resources().hasClip("Lines/UserMessages/" + scene));
    EXPECT_FALSE(w->findAllTagged("Player").empty()) << "a character to make way for the dance";

    int targets = 0;
    w.engine().forEachObject([&](zb::Object& o) {
        auto* c = o.get<zb::Collider>();
        if (!c) return;
        ++targets;
        const zb::Rect r = c->worldRect();
        SCOPED_TRACE(o.path());
        EXPECT_GE(r.right - r.left, 84);
        EXPECT_GE(r.top - r.bottom, 84);
        EXPECT_GE(r.left, -720);
        EXPECT_LE(r.right, 720);
        EXPECT_GE(r.bottom, -540);
        EXPECT_LE(r.top, 540);
    });
    EXPECT_GT(targets, 4);
}

// A number card put on its box leaves the box's own number in sight.
TEST(BloodPressureLayout, APlacedCardLeavesTheBoxsNumberInSight) {
    World w;
    ASSERT_TRUE(w.load("BloodPressure"));
    for (const char* box : {"UI Root/Boxes/Box_red", "UI Root/Boxes/Box_green", "UI Root/Boxes/Box_blue"}) {
        SCOPED_TRACE(box);
        const std::string id = w.get(box).get<Surface_Generic>()->id;
        w.drag("Custom_Drag[id=" + id + "]", box);
        w.advance(0.3);
        const zb::Rect card = zb::visualRect(w.get(std::string("UI Root/Cards/Card") + id));
        const zb::Rect number = zb::visualRect(w.get(std::string(box) + "/Number"));
        EXPECT_FALSE(card.overlaps(number)) << "the card covers the number " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Rescue, RescueScenes, testing::ValuesIn(packOrder()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace rescue
