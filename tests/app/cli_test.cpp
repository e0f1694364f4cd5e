// The command line's script language, selectors and trace.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/cli/options.h"
#include "app/cli/script.h"
#include "app/cli/script_runner.h"
#include "app/cli/trace_writer.h"
#include "app/cli/validate.h"
#include "framework/custom_drag.h"
#include "platform/headless/selector.h"
#include "platform/ui/label.h"
#include "tests/support/world.h"

namespace zb::test {

using cli::ScriptLine;

// The text has eleven lines but ten commands, because the comment line gives no entry. The indices
// below therefore count commands, not lines of text.
TEST(Script, ParsesEveryCommand) {
    std::vector<ScriptLine> lines;
    std::string err;
    ASSERT_TRUE(
        cli::parseScript("# a comment\nwait 1.5\ntap UI Root/Left\nclick Left\n"
                         "drag Custom_Drag[id=cat] to Surface_Generic[id=cat]\n"
                         "touch 10 -20\nmove 30 40\nrelease\nkey back\nshot a.png\ndump\n",
                         lines, err))
        << err;
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].kind, ScriptLine::Kind::Wait);
    EXPECT_DOUBLE_EQ(lines[0].x, 1.5);
    // The selector runs to the end of the line, so the space in the path needs no quotes.
    EXPECT_EQ(lines[1].a, "UI Root/Left");
    EXPECT_EQ(lines[3].a, "Custom_Drag[id=cat]");
    EXPECT_EQ(lines[3].b, "Surface_Generic[id=cat]");
    EXPECT_EQ(lines[4].y, -20);
    EXPECT_EQ(lines[3].line, 5);
}

TEST(Script, BadLinesAreNamedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait soon", "line 1: wait needs a number of seconds"},
        {"tap", "line 1: tap needs a selector"},
        {"\ndrag a b", "line 2: drag needs 'SEL to SEL'"},
        {"touch 1", "line 1: touch needs X Y"},
        {"touch 1 2 11", "line 1: touch: the finger is a number from 1 to 10"},
        {"move 1 nan", "line 1: move needs X Y"},
        {"release two", "line 1: release takes a finger from 1 to 10 or nothing"},
        {"key home", "line 1: the only key is 'back'"},
        {"jump 3", "line 1: unknown command 'jump'"},
        {"wait -1", "line 1: wait needs a number"},
    };
    for (auto& [text, expected] : cases) {
        // Fresh for each case, so a message left by the case before cannot satisfy the check.
        std::vector<ScriptLine> lines;
        std::string err;
        EXPECT_FALSE(cli::parseScript(text, lines, err)) << text;
        // A part of the message is enough, which is why the last case can give just the beginning
        // of its text.
        EXPECT_NE(err.find(expected), std::string::npos) << text << " gave: " << err;
    }
}

TEST(Options, BadArgumentsAreRefusedByName) {
    const char* bad[][3] = {{"zibbleton", "--seed", "x"}, {"zibbleton", "--frames", "-2"}, {"zibbleton", "--bogus", "1"}};
    for (auto& argv : bad) {
        cli::Options o;
        std::string err;
        EXPECT_FALSE(cli::parseOptions(3, const_cast<char**>(argv), o, err));
        // An unknown option must be named itself, while a known option with a bad value must have
        // that value named: "x" for --seed, "-2" for --frames. The std::string is needed because
        // comparing two char pointers would compare addresses, not text.
        EXPECT_NE(err.find(argv[1] == std::string("--bogus") ? "--bogus" : argv[2]), std::string::npos) << err;
    }
}

namespace {
// The options --help lists, in its order ("-h, --help" gives both).
std::vector<std::string> helpOptions() {
    std::vector<std::string> out;
    std::istringstream help(cli::usage());
    for (std::string line; std::getline(help, line);) {
        // Asking rfind to look at position 0 alone makes it a test of how the line starts. Lines
        // not indented by two spaces and a dash are headings or running text.
        if (line.rfind("  -", 0) != 0) continue;
        std::istringstream words(line);
        // Reads words as long as they start with a dash and drops a trailing comma. "  -h, --help
        // text" gives "-h" and "--help" and stops at "text", so dashes later in a description are
        // not taken for options.
        for (std::string w; words >> w && w[0] == '-';) out.push_back(w.back() == ',' ? w.substr(0, w.size() - 1) : w);
    }
    return out;
}
}  // namespace

// What --help says is what the command line takes, and the README and the manual page (made
// from --help) describe the same options.
TEST(Options, EveryOptionHelpListsIsTakenAndTheReadmeNamesIt) {
    // If the file cannot be opened the text stays empty and the name checks below fail, so a wrong
    // path does not pass unnoticed.
    std::ifstream in(contentSource() + "/../README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    const auto listed = helpOptions();
    // Without this a change in the layout of the help text could leave the list empty, and the
    // loop would pass having checked nothing.
    ASSERT_GT(listed.size(), 20u);
    for (const std::string& opt : listed) {
        SCOPED_TRACE(opt);
        cli::Options o;
        std::string err;
        const char* argv[] = {"zibbleton", opt.c_str()};
        // The option is given alone, so one that takes a value has to fail, but with the complaint
        // about the value. Another error means that the parser does not know the option.
        if (!cli::parseOptions(2, const_cast<char**>(argv), o, err)) {
            EXPECT_NE(err.find("needs a value"), std::string::npos) << "--help lists an option the parser refuses: " << err;
        }
        // Just the opening backtick is matched, so an option written together with its value
        // inside the backticks is found too.
        EXPECT_NE(readme.str().find("`" + opt), std::string::npos) << "the README does not name it";
    }
    cli::Options o;
    std::string err;
    const char* argv[] = {"zibbleton", "--version"};
    ASSERT_TRUE(cli::parseOptions(2, const_cast<char**>(argv), o, err));
    EXPECT_TRUE(o.version);
    EXPECT_EQ(cli::versionLine().rfind("zibbleton ", 0), 0u);
    EXPECT_NE(std::string(cli::usage()).find("Exit status:"), std::string::npos);
}

namespace {
// A world that reads its scenes from the test fixtures, so the objects and labels the tests below
// name do not depend on the shipped scenes.
World boardWorld() {
    World::Options o;
    o.sceneFolder = fixtures() + "/cli/scenes";
    return World(o);
}
}  // namespace

TEST(Selectors, PathNameTypeFieldButtonAndIndex) {
    World w = boardWorld();
    ASSERT_TRUE(w.load("Board"));
    Engine& e = w.engine();
    EXPECT_EQ(selectOne(e, "UI Root/Right")->name(), "Right");
    EXPECT_EQ(selectOne(e, "Right")->name(), "Right");
    // A bare type name gives the first match, and the number after # counts from 1: Left is the
    // first button, Right is #2, and #3 is past the end and gives null.
    EXPECT_EQ(selectOne(e, "Button")->name(), "Left");
    EXPECT_EQ(selectOne(e, "Button#2")->name(), "Right");
    EXPECT_EQ(selectOne(e, "Label[text=0]")->name(), "Counter");
    EXPECT_EQ(selectOne(e, "button:Noted")->name(), "Left");
    EXPECT_EQ(selectOne(e, "Button#3"), nullptr);
    EXPECT_EQ(selectOne(e, "Label[text=1]"), nullptr);
    // With Left switched off, Right moves up to be the first button.
    selectOne(e, "Left")->setActive(false);
    EXPECT_EQ(selectOne(e, "Button")->name(), "Right") << "inactive objects never match";
}

TEST(ScriptRunner, ASelectorThatMatchesNothingStopsTheRunNamingTheLine) {
    World w = boardWorld();
    ASSERT_TRUE(w.load("Board"));
    std::vector<ScriptLine> lines;
    std::string err;
    // Parsing succeeds because a selector is looked up when its line runs, not when it is read.
    // The wait passes first, and the failure then carries the number the parser stored for the
    // tap.
    ASSERT_TRUE(cli::parseScript("wait 0.1\ntap Nowhere\n", lines, err));
    EXPECT_FALSE(cli::runScript(w.engine(), lines, World::kStep, {}, err));
    EXPECT_NE(err.find("line 2: nothing matches 'Nowhere'"), std::string::npos) << err;
}

TEST(Trace, ASeededScriptedRunTracesTheSameTwice) {
    // Builds a whole new world for each run, so nothing carries over from the first to the second.
    auto run = [] {
        World w = boardWorld();
        std::vector<std::string> out;
        // The sink is added before the scene loads, so what loading traces is compared as well.
        w.engine().addTraceSink([&](const TraceEvent& e) { out.push_back(cli::traceLine(e)); });
        w.load("Board");
        std::vector<ScriptLine> lines;
        std::string err;
        cli::parseScript("tap Left\nwait 0.5\ntap Right\ntouch 0 300\nmove 10 300\nrelease\nkey back\n", lines, err);
        cli::runScript(w.engine(), lines, World::kStep, {}, err);
        return out;
    };
    auto a = run();
    auto b = run();
    // Two empty traces would be equal too, so the comparison means something only with this check.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    bool sawCall = false;
    for (auto& l : a) sawCall |= l.find("\"ev\":\"call\"") != std::string::npos || l.find("Noted") != std::string::npos;
    EXPECT_TRUE(sawCall) << "the taps reached the buttons through hit testing";
}

TEST(Script, TwoFingersHeldAtOnceDragTwoItemsToTheirPlaces) {
    World w;
    ASSERT_TRUE(w.load("AnimalBoxes"));
    std::vector<std::pair<Object*, Object*>> pairs;
    w.engine().forEachObject([&](Object& o) {
        auto* d = o.get<Custom_Drag>();
        // The walk is not broken off, so once two pairs are found the remaining objects are passed
        // over here. Inactive items are skipped because a finger could not pick them up.
        if (!d || !o.isActiveInTree() || pairs.size() == 2) return;
        if (Object* s = w.find("Surface_Generic[id=" + d->id + "]")) pairs.push_back({&o, s});
    });
    ASSERT_EQ(pairs.size(), 2u);
    auto at = [](Object* o) {
        Vec3 p = o->worldPosition();
        return std::to_string(p.x) + " " + std::to_string(p.y);
    };
    // The last number names the finger. Both touches come before the first move, so the two items
    // are held at the same time.
    std::string text = "touch " + at(pairs[0].first) + " 1\ntouch " + at(pairs[1].first) + " 2\n";
    for (int k = 1; k <= 4; ++k) {
        auto mid = [&](Object* a, Object* b) {
            // The script is written before it runs, so the item is still at its start and the
            // steps lie at 0.25, 0.5, 0.75 and 1 of the way. The last step puts the finger on the
            // surface itself.
            Vec3 p = lerp(a->worldPosition(), b->worldPosition(), k / 4.f);
            return std::to_string(p.x) + " " + std::to_string(p.y);
        };
        text += "move " + mid(pairs[0].first, pairs[0].second) + " 1\nmove " + mid(pairs[1].first, pairs[1].second) + " 2\n";
    }
    // The fingers lift in the opposite order to their touches, so a release has to find its own
    // finger's item and not simply the latest one.
    text += "release 2\nrelease 1\nwait 0.5\n";
    std::vector<ScriptLine> lines;
    std::string err;
    ASSERT_TRUE(cli::parseScript(text, lines, err)) << err;
    ASSERT_TRUE(cli::runScript(w.engine(), lines, World::kStep, {}, err)) << err;
    EXPECT_EQ(w.count("call", "op", "CorrectMatch"), 2) << "both fingers carried their item home";
}

TEST(Trace, LinesAreJsonWithTimeAndEvent) {
    // The time is written with three decimals, so 1.25 becomes 1.250. An empty value becomes null,
    // a truth value has no quotes, and the fields keep the order given here.
    TraceEvent e{
        1.25, "play", {{"source", Value::fromString("A/B")}, {"clip", Value{}}, {"oneshot", Value::fromBool(true)}}};
    EXPECT_EQ(cli::traceLine(e), R"({"t":1.250,"ev":"play","source":"A/B","clip":null,"oneshot":true})");
}

}  // namespace zb::test

namespace zb::test {

TEST(Validate, TheShippedContentIsValidAndEveryFileIsCounted) {
    World w;
    auto v = cli::validate(w.engine(), contentSource());
    std::string all;
    for (auto& p : v.problems) all += p + "\n";
    EXPECT_TRUE(v.problems.empty()) << all;
    // The two counts come from different places, the validator's walk and the engine's list of
    // scenes, so a file that one of them leaves out shows up as a difference.
    EXPECT_EQ(v.sceneFiles, w->sceneNames().size()) << "every scene file is checked, listed in the order or not";
    EXPECT_GT(v.templateFiles, 0u);
}

TEST(Validate, AMisspelledOperationOrAnUnansweredMessageFailsNamingTheFileAndTheObject) {
    World::Options o;
    o.sceneFolder = fixtures() + "/misnamed/scenes";
    World w(o);
    // The validator takes the content folder, while the world was given the scenes folder inside
    // it.
    auto problems = cli::validateContent(w.engine(), fixtures() + "/misnamed");
    std::string all;
    for (auto& p : problems) all += p + "\n";
    for (const char* expected : {"Misnamed.json: object 'UI Root/Pumpkin': component 'Button', field 'bindings': no "
                                 "component of 'GameController' has operation 'PumpkinPresed'",
                                 "Misnamed.json: object 'UI Root/Ghost': component 'Button', field 'bindings': no component "
                                 "of 'UI Root/Ghost' has operation 'WinDanse'",
                                 "Misnamed.json: object 'UI Root/Cat': component 'Custom_Drag': sends 'AudioWhenDragged' to "
                                 "the object tagged \"GameController\", which has no such operation"})
        EXPECT_NE(all.find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << all;
    EXPECT_EQ(all.find("UI Root/Speaker"), std::string::npos) << "a binding to a real operation passes:\n" << all;
    EXPECT_EQ(all.find("UI Root/Dog"), std::string::npos) << "a message that is switched off is not needed:\n" << all;
    // The exact count catches false alarms about objects the checks above do not name.
    EXPECT_EQ(problems.size(), 3u) << all;
}

// One pass has to gather all these problems, so validation must go on after the first bad field or
// object. The number of problems is not checked here, so a further report would not fail the test.
TEST(Validate, ABrokenSceneIsReportedWithItsFileObjectAndField) {
    World::Options o;
    o.sceneFolder = fixtures() + "/broken/scenes";
    World w(o);
    auto problems = cli::validateContent(w.engine(), fixtures() + "/broken");
    std::string all;
    for (auto& p : problems) all += p + "\n";
    for (const char* expected :
         {"Broken.json: object 'UI Root/Star': component 'Picture', field 'widht': unknown field",
          "Broken.json: object 'UI Root/Speaker': component 'Speaker_UserMessage', field 'userMessage': no object at 'UI "
          "Root/Nowhere'",
          "order.txt: scene 'FirstScene' has no file",
          // Numbers past any use, which would otherwise become infinity.
          "Broken.json: object 'UI Root/Wide': component 'Picture', field 'width': number out of range (0 to 20000)",
          "Broken.json: object 'UI Root/Far': \"pos\" must be [x, y] or [x, y, z], each within 100000 either way",
          "Broken.json: object 'UI Root/Loud': component 'Label', field 'fontSize': number out of range (1 to 1000)",
          "Broken.json: object 'UI Root/Tiny': component 'Label', field 'fontSize': number out of range (1 to 1000)",
          "Broken.json: object 'UI Root/Huge': \"scale\" must be a number or [x, y, z], each within 1000 either way",
          "Broken.json: object 'UI Root/Storm': component 'ParticleBurst', field 'gravity': number out of range (at most "
          "1000000 either way)"})
        EXPECT_NE(all.find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << all;
}

}  // namespace zb::test
