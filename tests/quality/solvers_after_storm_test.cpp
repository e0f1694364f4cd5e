// The solvers win from what a storm of input may leave behind, not only from a fresh scene, so
// the monkey's "still winnable" check never reports a scene that is winnable as lost.
#include <gtest/gtest.h>

#include <functional>

#include "minigames/trucks/alphabet_flags_tapped.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace zb::test {
namespace {

TEST(SolversAfterAStorm, WinFromWhatTheStormLeft) {
    struct Case {
        const char* scene;
        const char* left;                      // what the storm left
        std::function<void(World&)> storm;     // real input that leaves it
    };
    const Case cases[] = {
        {"AlphabetBears", "a pair matched and one bear chosen", [](World& w) {
             w.tap("button:Upper_a");
             w.tap("button:Lower_a");
             w.advance(0.5);
             w.tap("button:Lower_c");
         }},
        {"AlphabetFlags", "a flag still chosen", [](World& w) { w.tap("AlphabetFlags_Tapped"); }},
        {"HauntedHouse", "the count running", [](World& w) {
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
