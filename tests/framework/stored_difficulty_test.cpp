// The parents' difficulty choice reaching every game that has a normal and an easy level: the
// level each scene starts on under "easy", "normal" and nothing stored, a scene made easy
// staying easy, and each game won on easy with the easy count by real input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "platform/core/routine.h"
#include "shell/my_app_singleton.h"
#include "tests/support/files.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace {

using zb::test::World;

struct Range {
    int lo, hi;  // both included; equal for a fixed number
};

struct Row {
    std::string scene;
    std::string target;  // the manager's field that holds the target fixed at the start
    Range normal, easy;
    // How many the level asks for, when it is not a target field (the letter trucks' pile).
    std::function<int(zb::Component&)> measure = nullptr;
    std::string closing = "";  // the manager's own delayed step on the way to the win, if any
    // What the child handles: the item type, how many of them one answer takes, and how many
    // the rules leave on the screen at the win ("" where the rules show more than is asked
    // for on both levels, as a counting game does).
    std::string item = "Custom_Drag";
    int perAnswer = 1;
    int leftAtWin = 0;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.scene; }

zb::Value fieldOf(zb::Component& c, const std::string& name) {
    const zb::FieldInfo* f = c.type()->field(name);
    return f ? f->get(c) : zb::Value{};
}

int numberOf(zb::Component& c, const std::string& name) { return static_cast<int>(fieldOf(c, name).number); }

// The letter trucks always win at three letters; the level sets the pile they are drawn from
// (one is drawn as the scene starts).
int letterPile(zb::Component& c) { return static_cast<int>(fieldOf(c, "letters").items.size()) + 1; }

const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        // The letter is found among the pile, and three are asked: three are left.
        {"AlphaTrucks", "", {8, 8}, {6, 6}, letterPile, "", "Custom_Drag", 1, 3},
        {"AlphabetFlags", "winningNumber", {8, 8}, {4, 4}, nullptr, "", "AlphabetFlags_Tapped", 2},
        {"Barrel", "winningNumber", {8, 8}, {5, 5}},
        {"CleanKids", "winningNumber", {4, 10}, {3, 6}, nullptr, "", ""},
        {"FeedKids", "winningNumber", {5, 5}, {3, 3}},
        {"Garages", "winningNumber", {7, 7}, {5, 5}},
        {"MatchTrucks", "winningNumber", {6, 6}, {5, 5}},
        {"PaintTrucks", "winningNumber", {7, 7}, {5, 5}},
        {"ShipShapes", "winningNumber", {9, 9}, {6, 6}},
        {"BloodPressure", "targetScore", {4, 4}, {3, 3}, nullptr, "", ""},  // number cards 1 to 9 on both levels
        {"Cages", "targetScore", {8, 8}, {6, 6}},
        {"CarFire", "winningNumber", {6, 6}, {3, 3}},
        {"FireTruckShape", "winningNumber", {9, 9}, {6, 6}},
        {"FiremenHelmet", "winningNumber", {5, 5}, {4, 4}},
        {"FixHouse2", "targetScore", {9, 9}, {5, 5}},
        {"HospitalDino", "targetScore", {7, 7}, {6, 6}},
        {"Mugshot", "targetScore", {6, 6}, {4, 4}, nullptr, "EndGame"},
        {"PaintDino", "winningNumber", {6, 6}, {5, 5}, nullptr, "", "PaintDino_Tapped"},
        {"SickDino", "winningNumber", {6, 6}, {4, 4}},
        {"ToolsMatch", "targetScore", {6, 6}, {4, 4}},
        {"FixHouse", "targetScore", {9, 9}, {4, 4}},
        {"FixClock", "winningNumber", {12, 12}, {6, 6}},
        {"DragDemo", "winningNumber", {6, 6}, {4, 4}, nullptr, "", ""},  // the drag kit's demo, one item to spare
    };
    return all;
}

// The manager: the component of the "GameController" object that has the level flag.
zb::Component* levelled(World& w) {
    zb::Object* gc = w->findTagged("GameController");
    if (!gc) return nullptr;
    for (auto& c : gc->components())
        if (c->type() && c->type()->field("levelNormal")) return c.get();
    return nullptr;
}

int asked(zb::Component& m, const Row& r) { return r.measure ? r.measure(m) : numberOf(m, r.target); }

void expectIn(int n, Range r, const char* what) {
    EXPECT_GE(n, r.lo) << what;
    EXPECT_LE(n, r.hi) << what;
}

std::string sceneFile(const std::string& scene) {
    namespace fs = std::filesystem;
    for (auto& e : fs::recursive_directory_iterator(zb::test::contentSource() + "/scenes"))
        if (e.path().filename() == scene + ".json") return e.path().string();
    return "";
}

// A folder with a copy of the real scene file whose only change is its level flag, off.
std::string easySceneFolder(const std::string& scene) {
    std::ifstream in(sceneFile(scene));
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    const std::string on = "\"levelNormal\": true";
    auto at = text.find(on);
    if (at == std::string::npos) return "";
    text.replace(at, on.size(), "\"levelNormal\": false");
    std::string folder = zb::test::tempDir("easy_" + scene);
    zb::test::writeFile(folder + "/" + scene + ".json", text);
    return folder;
}

// Runs on the manager: notes its score in the frame the win is first asked for (the solvers
// play on at their own pace, so the score at the end may count a drop past the target).
zb::Routine noteScoreAtWin(World* w, zb::Component* manager, std::string closing, int* score) {
    for (;;) {
        auto* app = SharedFeedback::instance();
        bool asked = (app && (app->isCalling("WinDance") || app->isCalling("WinDanceWren"))) ||
                     (!closing.empty() && manager->isCalling(closing)) || zb::test::winRequested(*w);
        if (asked) {
            *score = numberOf(*manager, "score");
            co_return;
        }
        co_await zb::waitFrame();
    }
}

class StoredDifficulty : public testing::TestWithParam<Row> {};

TEST_P(StoredDifficulty, TheStoredChoiceSetsTheLevelTheSceneStartsOn) {
    const Row& r = GetParam();
    struct Case {
        const char* stored;  // nullptr: nothing stored
        bool normal;
    };
    for (Case c : {Case{"easy", false}, Case{"normal", true}, Case{nullptr, true}, Case{"hard", true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(nothing stored)");
        World w;
        if (c.stored) w->preferences().setString("DifficultyLevel", c.stored);
        ASSERT_TRUE(w.load(r.scene));
        zb::Component* m = levelled(w);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(fieldOf(*m, "levelNormal").boolean, c.normal);
        expectIn(asked(*m, r), c.normal ? r.normal : r.easy, "what the level asks for");
        EXPECT_EQ(w->preferences().getString("DifficultyLevel"), c.stored ? c.stored : "") << "the choice is only read";
    }
}

TEST_P(StoredDifficulty, ASceneMadeEasyStaysEasyWhateverIsStored) {
    const Row& r = GetParam();
    World::Options o;
    o.sceneFolder = easySceneFolder(r.scene);
    ASSERT_FALSE(o.sceneFolder.empty()) << r.scene << " has no level flag on";
    for (const char* stored : {"normal", "easy", ""}) {
        SCOPED_TRACE(*stored ? stored : "(nothing stored)");
        World w(o);
        if (*stored) w->preferences().setString("DifficultyLevel", stored);
        ASSERT_TRUE(w.load(r.scene));
        zb::Component* m = levelled(w);
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(fieldOf(*m, "levelNormal").boolean);
        expectIn(asked(*m, r), r.easy, "the easy count");
    }
}

TEST_P(StoredDifficulty, WonOnEasyWithTheEasyCount) {
    const Row& r = GetParam();
    World w;
    w->preferences().setString("DifficultyLevel", "easy");
    ASSERT_TRUE(w.load(r.scene));
    zb::Component* m = levelled(w);
    ASSERT_NE(m, nullptr);
    const int target = r.measure ? 3 : numberOf(*m, r.target);  // the letter trucks win at three
    expectIn(asked(*m, r), r.easy, "the easy count");
    int scoreAtWin = -1;
    m->startRoutine(noteScoreAtWin(&w, m, r.closing, &scoreAtWin));
    w.clearEvents();
    ASSERT_TRUE(zb::test::solveScene(w, r.scene));
    EXPECT_EQ(scoreAtWin, target) << "the win is asked for at the easy count, not before or after";
    EXPECT_EQ(w.count("call", "op", "WinDance") + w.count("call", "op", "WinDanceWren"), 1);
}

// The items the child can still use: shown, and a drag item free to be picked up or a tap
// item whose button still takes a press.
int freeItems(World& w, const std::string& type) {
    int n = 0;
    w->forEachObject([&](zb::Object& o) {
        zb::Component* c = o.isActiveInTree() ? o.componentOfType(type) : nullptr;
        if (!c || !c->enabled()) return;
        auto* collider = o.get<zb::Collider>();
        auto* button = o.get<zb::Button>();
        if ((!collider || collider->enabled()) && (!button || button->enabled())) ++n;
    });
    return n;
}

// Easy shows what it asks for: as many items as the easy level asks, the win with the last of
// them, and none left over once it comes.
TEST_P(StoredDifficulty, EasyShowsWhatItAsksAndTheWinComesWithTheLast) {
    const Row& r = GetParam();
    if (r.item.empty()) GTEST_SKIP() << r.scene << " shows more than it asks for on both levels";
    World w;
    w->preferences().setString("DifficultyLevel", "easy");
    ASSERT_TRUE(w.load(r.scene));
    w.frame();
    zb::Component* m = levelled(w);
    ASSERT_NE(m, nullptr);
    const int asks = asked(*m, r);
    EXPECT_EQ(freeItems(w, r.item), asks * r.perAnswer) << "the items shown are what easy asks for";
    w.clearEvents();
    ASSERT_TRUE(zb::test::solveScene(w, r.scene));
    EXPECT_EQ(freeItems(w, r.item), r.leftAtWin) << "nothing is left to do when the win comes";
}

INSTANTIATE_TEST_SUITE_P(EveryGameWithTwoLevels, StoredDifficulty, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& i) { return i.param.scene; });

// Every type that has a level flag is played by a row above, so a new game with two levels is
// not left out of these checks.
TEST(StoredDifficultyTable, CoversEveryTypeWithALevelFlag) {
    std::set<std::string> played;
    for (const Row& r : rows()) {
        World w;
        ASSERT_TRUE(w.load(r.scene)) << r.scene;
        if (zb::Component* m = levelled(w)) played.insert(m->typeName());
    }
    for (const zb::TypeInfo* t : World::registry().all()) {
        const zb::FieldInfo* f = t->field("levelNormal");
        if (f && f->kind == "bool") {
            EXPECT_TRUE(played.count(t->name)) << t->name << " has a level flag and no row";
        }
    }
}

}  // namespace
