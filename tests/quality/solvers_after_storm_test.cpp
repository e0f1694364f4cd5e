// The solvers win from what a storm of input may leave behind, not only from a fresh scene, so
// the monkey's "still winnable" check never reports a scene that is winnable as lost.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "minigames/blocks/match_block_block.h"
#include "minigames/blocks/match_blocks_manager.h"
#include "minigames/trucks/alphabet_flags_tapped.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace zb::test {
namespace {

TEST(SolversAfterAStorm, WinFromWhatTheStormLeft) {
    struct Case {
        const char* scene;
        const char* left;                   // what the storm left
        std::function<void(World&)> storm;  // real input that leaves it
    };
    const Case cases[] = {
        {"AlphabetBears", "a pair matched and one bear chosen",
         [](World& w) {
             w.tap("button:Upper_a");
             w.tap("button:Lower_a");
             w.advance(0.5);
             w.tap("button:Lower_c");
         }},
        {"AlphabetFlags", "a flag still chosen", [](World& w) { w.tap("AlphabetFlags_Tapped"); }},
        // The solver taps the pair's other block first, which destroys the chosen one too.
        {"MatchBlocks", "the later block of a pair chosen",
         [](World& w) {
             std::map<std::string, std::vector<std::string>> byId;  // block paths by colour, in tree order
             w.engine().forEachObject([&](Object& o) {
                 if (auto* b = o.get<MatchBlock_Block>(); b && o.isActiveInTree()) byId[b->id].push_back(o.path());
             });
             ASSERT_FALSE(byId.empty());
             ASSERT_EQ(byId.begin()->second.size(), 2u);
             w.tap(byId.begin()->second[1]);
             ASSERT_EQ(w.get("GameController").get<MatchBlocks_Manager>()->selectedBlocks, 1);
         }},
        {"HauntedHouse", "the count running",
         [](World& w) {
             w.tap("button:StartPressed");
             w.advance(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.left);
        World w;
        ASSERT_TRUE(w.load(c.scene));
        c.storm(w);
        ASSERT_FALSE(winRequested(w));
        EXPECT_TRUE(solveScene(w, c.scene));
    }
}

}  // namespace
}  // namespace zb::test
