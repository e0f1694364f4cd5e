// The packs as a child reaches them: the packs button on the main menu, a tile a pack, each pack
// played as a cycle (every game once, won by real input), then the end scene whose play-again
// starts the same pack; a star for a finished pack kept across a restart; the back key and the
// main menu's play button lead back to the rotation.
#include <gtest/gtest.h>

#include <set>

#include "shell/my_app_singleton.h"
#include "shell/pack_cycle.h"
#include "shell/pack_picker.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace zb::test {

namespace {

// Counts the recorded scene events and steps frames until the count grows. It compares counts, not
// names, and takes its starting count on entry, so a change that happened before the call is not
// noticed. That is why callers look at the scene name first when a tap may already have switched
// scenes.
bool waitForNextScene(World& w, double maxSeconds) {
    size_t before = w.eventsOf("scene").size();
    double until = w->now() + maxSeconds;
    while (w->now() < until) {
        w.frame();
        if (w.eventsOf("scene").size() > before) return true;
    }
    return false;
}

bool isRotation(const std::string& scene) {
    auto& r = MyAppSingleton::rotationScenes();
    return std::find(r.begin(), r.end(), scene) != r.end();
}

// Main menu, then the packs scene through its button.
void openPacks(World& w) {
    // An ASSERT that fails here leaves only this helper; the calling test carries on with its next
    // line.
    ASSERT_TRUE(w.load("MainMenu"));
    w.advance(0.5);
    w.tap("button:ShowPacks");
    if (w->sceneName() == "MainMenu") {
        ASSERT_TRUE(waitForNextScene(w, 1));
    }
    ASSERT_EQ(w->sceneName(), "Packs");
    w.advance(0.3);
}

// The pack with the fewest games among those that have landed.
std::string smallestPack(World& w) {
    std::string best;
    // Starts above any real size, so the first pack with games is taken. The strict comparison
    // keeps the earlier of two equals: sizes 5, 0, 3, 3 give the third group. With no games
    // anywhere the name stays empty, which callers must check.
    size_t fewest = SIZE_MAX;
    for (auto& g : w->sceneGroups())
        if (!g.scenes.empty() && g.scenes.size() < fewest) fewest = g.scenes.size(), best = g.name;
    return best;
}

bool star(World& w, const std::string& pack) {
    Object& tile = w.get("UI Root/Tiles/Tile_" + pack);
    // A tile without a Star child counts as having no star, so only the check that expects true
    // proves the child exists.
    Object* s = tile.child("Star");
    return s && s->isActive();
}

}  // namespace

TEST(Packs, ATileShowsForTheRotationAndEachPackWithGames) {
    World w;
    openPacks(w);
    for (auto& g : w->sceneGroups()) {
        Object* tile = w.engine().findByPath("UI Root/Tiles/Tile_" + g.name);
        ASSERT_NE(tile, nullptr) << "the scene has a tile for " << g.name;
        // Compared both ways: a pack with games must show its tile, and one without must hide it.
        EXPECT_EQ(tile->isActive(), !g.scenes.empty()) << g.name << ": a pack without games shows no tile";
    }
    EXPECT_TRUE(w.get("UI Root/Tiles/Tile_rotation").isActive());
    w.tap("UI Root/HomeButton");
    if (w->sceneName() == "Packs") {
        EXPECT_TRUE(waitForNextScene(w, 1));
    }
    EXPECT_EQ(w->sceneName(), "MainMenu");
}

TEST(Packs, APackPlaysAsACycleThenTheEndSceneThenAgainAndItsStarIsKept) {
    // Both worlds use this folder. The inner block destroys the first before the second opens, so
    // the star can only come back from what was saved there.
    std::string data = tempDir("packs-cycle");
    std::string pack;
    {
        World::Options o;
        o.dataDir = data;
        World w(o);
        w->preferences().setInt("reviewed", 1);  // no review prompt over the end scene
        openPacks(w);
        pack = smallestPack(w);
        ASSERT_FALSE(pack.empty()) << "no pack has landed";
        auto games = PackCycle::gamesOf(w.engine(), pack);
        EXPECT_FALSE(star(w, pack)) << "no star before the pack is finished";
        // Drops the sounds of the menu and the packs scene, so the list compared after the tap
        // holds the tile's line alone.
        w.clearEvents();
        w.tap("UI Root/Tiles/Tile_" + pack);
        EXPECT_EQ(w.played(false), std::vector<std::string>{"Lines/Packs/" + pack}) << "the tile says its name";
        ASSERT_TRUE(waitForNextScene(w, 5));
        std::set<std::string> played;
        // Each pass wins one game and waits for the next scene, so with three games the third wait
        // ends on GameEnd. No order is demanded: every scene must belong to the pack and be new to
        // the set, which over as many passes as the pack has games covers them all.
        for (size_t i = 0; i < games.size(); ++i) {
            std::string scene = w->sceneName();
            ASSERT_EQ(PackCycle::packOf(w.engine(), scene), pack) << "game " << i + 1 << " is '" << scene << "'";
            EXPECT_TRUE(played.insert(scene).second) << scene << " came twice in one cycle";
            w.advance(0.5);
            w.clearEvents();
            ASSERT_TRUE(solveScene(w, scene)) << "could not win " << scene;
            ASSERT_TRUE(waitForNextScene(w, 15)) << scene << " never handed over";
        }
        EXPECT_EQ(played.size(), games.size());
        ASSERT_EQ(w->sceneName(), "GameEnd") << "the end scene follows the pack's last game";
        EXPECT_TRUE(PackCycle::finished(w->preferences(), pack));
        w.advance(1);
        w.tap("UI Root/PlayAgainButton");
        if (w->sceneName() == "GameEnd") {
            ASSERT_TRUE(waitForNextScene(w, 1));
        }
        EXPECT_EQ(PackCycle::packOf(w.engine(), w->sceneName()), pack) << "play again starts the same pack";
    }
    World::Options o;
    o.dataDir = data;
    World again(o);
    openPacks(again);
    EXPECT_TRUE(star(again, pack)) << "the star is kept across a restart";
}

TEST(Packs, TheBackKeyFromAPackGameLeadsToTheMenuAndPlayThenPlaysTheRotation) {
    World w;
    openPacks(w);
    std::string pack = smallestPack(w);
    ASSERT_FALSE(pack.empty());
    w.tap("UI Root/Tiles/Tile_" + pack);
    ASSERT_TRUE(waitForNextScene(w, 5));
    ASSERT_EQ(PackCycle::packOf(w.engine(), w->sceneName()), pack);
    w.advance(0.5);
    w.pressBack();
    // Gives the scene change asked for by the back key a frame to happen in before the name is
    // read.
    w.frame();
    ASSERT_EQ(w->sceneName(), "MainMenu");
    w.advance(0.5);
    w.tap("button:LoadNextGame");
    if (w->sceneName() == "MainMenu") {
        ASSERT_TRUE(waitForNextScene(w, 2));
    }
    EXPECT_TRUE(isRotation(w->sceneName())) << w->sceneName();
}

// Loads the game directly, with no tile tapped, so the hand-over has to find the pack without a
// choice made in the packs scene.
TEST(Packs, APackGameStartedOnItsOwnHandsOverWithinItsPack) {
    World w;
    ASSERT_TRUE(w.load("MainMenu"));
    std::string pack = smallestPack(w);
    ASSERT_FALSE(pack.empty());
    std::string first = PackCycle::gamesOf(w.engine(), pack).front();
    ASSERT_TRUE(w.load(first));
    w.advance(0.5);
    w.clearEvents();
    ASSERT_TRUE(solveScene(w, first));
    ASSERT_TRUE(waitForNextScene(w, 15));
    EXPECT_EQ(PackCycle::packOf(w.engine(), w->sceneName()), pack);
    // Together with the check above, this needs a pack of at least two games.
    EXPECT_NE(w->sceneName(), first) << "the game just won is not the next one";
}

}  // namespace zb::test
