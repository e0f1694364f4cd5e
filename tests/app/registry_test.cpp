// The registry walk: every registered type of the game makes its own class, and every field
// and operation is bound and well-formed.
#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace zb::test {

namespace {
class Broken : public Component {
public:
    int n = 0;
    static void bind(Binder<Broken>& b) {
        b.field("n", &Broken::n).field("n", &Broken::n);
        b.op("", &Broken::Go);
    }
    void Go() {}
};
}  // namespace

TEST(Registry, EveryGameTypeIsSound) {
    auto problems = World::registry().check();
    std::string all;
    for (auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
    EXPECT_NE(World::registry().find("AudioSource"), nullptr);
}

TEST(Registry, TheWalkCatchesRepeatedAndEmptyEntries) {
    TypeRegistry r;
    r.add<Broken>("Broken");
    auto problems = r.check();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("repeated field 'n'"), std::string::npos);
    EXPECT_NE(problems[1].find("empty or repeated operation"), std::string::npos);
}

}  // namespace zb::test
