// The whole game in Catalan: every scene file loaded with the language "ca" on the headless
// backend, each game played to its win by its solver through real input; every label's text
// (the scene's and those set from code on the way) must come from the Catalan table, and every
// voice line played must be a Catalan clip; the word games win with their Catalan words. The settings' language row switches both at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <set>

#include "platform/ui/label.h"
#include "shell/grown_up_gate.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace zb::test {

namespace {

const std::vector<std::string> kSpoken{"Lines/"};

std::vector<std::string> allScenes() {
    World w;
    return w->sceneNames();
}

// Every label of the scene whose text is shown in English for want of a Catalan entry.
void englishLabels(Object& o, std::set<std::string>& out) {
    for (auto* l : o.getAll<Label>())
        if (!l->text().empty() && !o.engine().language().has(l->text())) out.insert(o.path() + ": " + l->text());
    for (auto& c : o.children()) englishLabels(*c, out);
}

bool catalanClip(World& w, const std::string& clip) {
    auto file = w->resources().clipFile(clip);
    return file && file->find("/ca/" + clip + ".") != std::string::npos;
}

}  // namespace

class InCatalan : public ::testing::TestWithParam<std::string> {};

TEST_P(InCatalan, EveryTextShownAndEveryVoiceLinePlayedIsCatalan) {
    const std::string scene = GetParam();
    World w;
    ASSERT_TRUE(w->setLanguage("ca", kSpoken));
    ASSERT_TRUE(w.load(scene));
    if (solvable(scene)) EXPECT_TRUE(solveScene(w, scene)) << "played to its win in Catalan";
    else w.advance(3);
    std::set<std::string> english;
    for (auto& root : w->roots()) englishLabels(*root, english);
    for (auto& t : w->language().missing()) english.insert("set from code: " + t);
    for (auto& t : english) ADD_FAILURE() << "shown in English: " << t;
    for (auto& e : w.events) {
        if (e.ev != "play") continue;
        std::string clip = e.str("clip");
        if (clip.rfind("Lines/", 0) == 0) {
            EXPECT_TRUE(catalanClip(w, clip)) << clip << " plays in English";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, InCatalan, ::testing::ValuesIn(allScenes()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n;
                             for (char c : i.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

// The word games spell Catalan words (the language's own templates): each word, drawn over many
// seeds, is built to the win, and its letters are Catalan.
TEST(InCatalan, EveryToyWordIsBuiltToItsWin) {
    std::set<std::string> built;
    for (const char* scene : {"ToyWords", "ToyWords_2", "ToyWord_Patrol"})
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            World::Options o;
            o.seed = seed;
            World w(o);
            ASSERT_TRUE(w->setLanguage("ca", kSpoken));
            ASSERT_TRUE(w.load(scene));
            std::string word;
            std::function<void(Object&)> places = [&](Object& ob) {
                if (ob.name().rfind("Place_", 0) == 0)
                    if (auto* l = ob.getInChildren<Label>()) word += l->text();
                for (auto& c : ob.children()) places(*c);
            };
            for (auto& root : w->roots()) places(*root);
            EXPECT_TRUE(solveScene(w, scene)) << scene << " seed " << seed << ": " << word;
            built.insert(word);
        }
    // GALLINA shows its G in place; the patrol's other words (frog, moon) are drawn by no scene.
    EXPECT_EQ(built, (std::set<std::string>{"BUS", "COTXE", "GOS", "GAT", "TANC", "LLEÓ", "ALLINA"}));
}

// The row in the settings: Català stores the preference and switches the shown words and the
// voice lines at once, without a scene load; English switches back. Prints the switch's time.
TEST(LanguageSetting, TheSettingsRowSwitchesTextsAndVoicesAtOnce) {
    World w;
    ASSERT_TRUE(w.load("settings_temp"));
    auto& title = *w.get("UI Root/Title").get<Label>();
    EXPECT_EQ(title.shownText(), "Settings");
    EXPECT_TRUE(w.find("UI Root/Panel/English/Tick") != nullptr) << "English shows as chosen";
    auto t0 = std::chrono::steady_clock::now();
    w.tap("UI Root/Panel/Catalan/Text");
    auto t1 = std::chrono::steady_clock::now();
    EXPECT_EQ(w->preferences().getString("language"), "ca");
    EXPECT_EQ(title.shownText(), "Configuració");
    EXPECT_TRUE(catalanClip(w, "Lines/Congrats/congrats1"));
    std::printf("switch to Catalan: %.2f ms (the tap's frame included)\n",
                std::chrono::duration<double, std::milli>(t1 - t0).count());
    w.tap("UI Root/Panel/English");
    EXPECT_EQ(w->preferences().getString("language"), "en");
    EXPECT_EQ(title.shownText(), "Settings");
    EXPECT_FALSE(catalanClip(w, "Lines/Congrats/congrats1"));
}

// The grown-ups' side in Catalan, with texts set from code: the gate's caption and sum on the
// way to the settings, the parents' page over a game played, the gate before clearing it.
TEST(InCatalan, TheGateTheSettingsAndTheParentsPage) {
    World w;
    ASSERT_TRUE(w->setLanguage("ca", kSpoken));
    ASSERT_TRUE(w.load("MainMenu"));
    w.advance(90);
    ASSERT_TRUE(w.load("AlphabetBalloons"));
    ASSERT_TRUE(solveScene(w, "AlphabetBalloons"));
    w.advance(3);
    ASSERT_TRUE(w.load("MainMenu"));
    auto pass = [&w](const std::string& caption) {
        auto* gate = w.find("UI Root/GrownUpGate");
        ASSERT_TRUE(gate);
        EXPECT_EQ(gate->child("Panel")->child("Caption")->get<Label>()->shownText(), caption);
        auto* g = gate->get<GrownUpGate>();
        EXPECT_EQ(gate->child("Panel")->child("Question")->get<Label>()->shownText().rfind("Quant fan ", 0), 0u);
        for (char d : std::to_string(g->answer())) w.tap(std::string("UI Root/GrownUpGate/Panel/Keys/Key") + d);
        w.tap("UI Root/GrownUpGate/Panel/Keys/KeyOk");
        w.frame();
    };
    w.tap("UI Root/SettingsButton");
    pass("Per obrir la configuració");
    ASSERT_EQ(w->sceneName(), "settings_temp");
    w.tap("UI Root/VolumePanel/ParentsButton");
    w.frame();
    ASSERT_EQ(w->sceneName(), "Parents");
    w.advance(1);
    std::set<std::string> english;
    for (auto& root : w->roots()) englishLabels(*root, english);
    for (auto& t : w->language().missing()) english.insert("set from code: " + t);
    for (auto& t : english) ADD_FAILURE() << "shown in English: " << t;
}

}  // namespace zb::test
