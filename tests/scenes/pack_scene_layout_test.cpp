// Every game scene of every pack as a child meets it: the app object, "UI Root" and
// "_LevelLoader" are there, a speaker button says an instruction that exists, a character makes
// way for the dance, and everything that can be touched at the start shows at least 84 x 84 units
// of itself on the narrowest screen (1440 x 1080), where a child's finger can reach it. Full-screen
// backdrops that only keep taps off what lies below are not touch targets.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/collider.h"
#include "shell/level_loader.h"
#include "shell/my_app_singleton.h"
#include "shell/scene_components.h"
#include "tests/support/world.h"

namespace zb::test {
namespace {

std::vector<std::string> packGames() {
    World w;
    std::vector<std::string> out;
    for (auto& g : w->sceneGroups())
        for (auto& s : g.scenes) out.push_back(s);
    return out;
}

class PackScenes : public ::testing::TestWithParam<std::string> {};

TEST_P(PackScenes, HaveTheGameObjectsASpeakerAndTouchTargetsAChildCanReach) {
    const std::string scene = GetParam();
    World w;
    ASSERT_TRUE(w.load(scene));
    EXPECT_TRUE(MyAppSingleton::Instance()) << "the app object";
    EXPECT_TRUE(w->findByName("UI Root"));
    Object* loader = w->findByName("_LevelLoader");
    EXPECT_TRUE(loader && loader->get<LevelLoader>());
    Object* speaker = w->findTagged("speaker");
    ASSERT_TRUE(speaker) << "a speaker button";
    auto* message = speaker->get<Speaker_UserMessage>();
    ASSERT_TRUE(message && message->userMessage && message->userMessage->clip()) << "the speaker has its instruction";
    EXPECT_FALSE(w->findAllTagged("Player").empty()) << "a character to make way for the dance";

    int targets = 0;
    w.engine().forEachObject([&](Object& o) {
        auto* c = o.get<Collider>();
        if (!c || !c->enabled() || !o.isActiveInTree()) return;
        const Rect r = c->worldRect();
        if (r.right - r.left >= 1440 && r.top - r.bottom >= 1080) return;  // a backdrop
        ++targets;
        float shownW = std::min(r.right, 720.f) - std::max(r.left, -720.f);
        float shownH = std::min(r.top, 540.f) - std::max(r.bottom, -540.f);
        EXPECT_GE(shownW, 84 - 0.5f) << o.path() << ": width on the narrowest screen";
        EXPECT_GE(shownH, 84 - 0.5f) << o.path() << ": height on the narrowest screen";
    });
    EXPECT_GT(targets, 1);
}

INSTANTIATE_TEST_SUITE_P(AllPacks, PackScenes, ::testing::ValuesIn(packGames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zb::test
