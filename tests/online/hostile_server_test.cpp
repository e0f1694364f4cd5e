// The more-apps page against a hostile server, on the headless web in exact time: the engine's
// frames and the web's steady clock step apart, so a test can tell which one a deadline counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "online/more_apps_files.h"
#include "online/more_apps_handler.h"
#include "platform/core/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_list.h"
#include "shell/build_settings.h"
#include "tests/online/page_world.h"
#include "tests/online/picture_bombs.h"

namespace zb::test {
namespace {

constexpr const char* kHost = "http://icons.test";
constexpr int kNever = 1 << 30;  // frames: a download that never finishes

std::string entry(const std::string& title, const std::string& icon, const std::string& id) {
    return R"({"AppTitle": )" + title + R"(, "IconUrl": ")" + kHost + icon + R"(", "Id": ")" + id + R"("})";
}
std::string named(const std::string& title, const std::string& icon) {
    std::string id = title;
    std::replace(id.begin(), id.end(), ' ', '_');
    return entry("\"" + title + "\"", icon, "com.z." + id);
}

std::vector<std::string> rowNames(World& w) {
    auto* list = w.get("UI Root/AppList").get<ScrollList>();
    std::vector<std::string> out;
    for (int i = 0; i < list->rowCount(); ++i) out.push_back(list->row(i)->child("Name")->get<Label>()->text());
    return out;
}

bool logContains(World& w, const std::string& part) {
    for (auto& e : w.events)
        if (e.ev == "log" && e.str("text").find(part) != std::string::npos) return true;
    return false;
}

TEST(MoreAppsHostileServer, EachFaultCostsOnlyItsOwnRowAndNoneHoldsBackTheRest) {
    const std::string good = readFile(contentBuilt() + "/Textures/MoreApps/letters.png");
    std::vector<std::string> eightStalls;
    for (int i = 0; i < 8; ++i) eightStalls.push_back(named("Stalled " + std::to_string(i), "/stall.png"));
    auto with = [](std::vector<std::string> v, const std::string& last) { v.push_back(last); return v; };
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        std::map<std::string, HeadlessWeb::Response> icons;  // by path; "/good.png" answers at once
        std::vector<int> stored;             // indices whose icon (and the descriptor) are stored before
        std::vector<std::string> atOnce;     // rows after the page's first frame
        std::vector<std::string> rows;       // rows at the end
        double within;                       // steady seconds by which the end rows show
        bool clockStill;                     // the web's steady clock does not move at all
        std::string log;                     // part of a log line
    };
    const Case cases[] = {
        {"eight stalls ahead of a good icon", with(eightStalls, named("Good", "/good.png")),
         {{"/stall.png", {true, good, "", kNever}}}, {}, {}, {"Good"},
         2 * MoreAppsHandler::kStallSeconds + 0.5, false, "MoreAppsPage: icon 0 given up after 20 s"},
        {"stored rows at once, the rest as they arrive",
         {named("Stored A", "/good.png"), named("Slow", "/slow.png"), named("Stored C", "/good.png")},
         {{"/slow.png", {true, good, "", 600}}}, {0, 2}, {"Stored A", "Stored C"}, {"Stored A", "Slow", "Stored C"},
         11, false, ""},
        {"a numeric title", {entry("5", "/good.png", "com.z.five"), named("Good", "/good.png")}, {}, {}, {}, {"Good"},
         1, false, "MoreAppsPage: entry 0 left out: a title, icon address or id that is not text"},
        {"a title that is not UTF-8", {entry("\"Bad \xC3\x28 title\"", "/good.png", "com.z.bad"), named("Good", "/good.png")},
         {}, {}, {}, {"Good"}, 1, false, "MoreAppsPage: entry 0 left out: text that is not valid UTF-8"},
        {"a PNG whose body inflates past its header", {named("Liar", "/liar.png"), named("Good", "/good.png")},
         {{"/liar.png", {true, inflatingPast(good, 8u << 20), "", 2}}}, {}, {}, {"Good"}, 1, false,
         "picture refused: its picture data inflates past the"},
        {"the same behind a chunk before its header", {named("Liar", "/liar.png"), named("Good", "/good.png")},
         {{"/liar.png", {true, inflatingPast(good, 8u << 20, true), "", 2}}}, {}, {}, {"Good"}, 1, false,
         "picture refused: its picture data inflates past the"},
        {"a 10,000-character id", {entry("\"Long\"", "/good.png", "com.z" + std::string(10000, 'x')), named("Good", "/good.png")},
         {}, {}, {}, {"Good"}, 1, false, "MoreAppsPage: entry 0 left out: its app id is not a store identifier"},
        // 50 s of frames while no real time passes (a headless run outpacing the network).
        {"the deadline counts real time, not frames", {named("Late", "/late.png")},
         {{"/late.png", {true, good, "", 3000}}}, {}, {}, {"Late"}, 0, true, ""},
    };
    const std::string saved = BuildSettings::current().moreAppsUrl;
    BuildSettings::current().moreAppsUrl = std::string(kHost) + "/d.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string list;
        for (const std::string& e : c.entries) list += (list.empty() ? "" : ",") + e;
        const std::string descriptor = R"({"Version": 1, "AppsList-Android": [)" + list + "]}";
        World::Options o;
        o.dataDir = tempDir("hostile");
        if (!c.stored.empty()) writeFile(o.dataDir + "/" + moreapps::settingsFileName(), descriptor);
        for (int i : c.stored) writeFile(o.dataDir + "/" + moreapps::iconFileName(i), good);
        MoreAppsHandler::_updatesChecked = false;
        World w(o);
        w.web().serve(std::string(kHost) + "/d.json", {true, descriptor, "", 1});
        w.web().serve(std::string(kHost) + "/good.png", {true, good, "", 2});
        for (auto& [path, response] : c.icons) w.web().serve(kHost + path, response);
        const int checksBefore = moreapps::storedIconChecks();
        ASSERT_TRUE(w.load("MoreApps"));
        const std::vector<std::string> statics = {"Zibbleton Letters", "Zibbleton Numbers", "Zibbleton Colours"};
        EXPECT_EQ(rowNames(w), c.atOnce.empty() ? statics : c.atOnce) << "at once";
        double shownAt = -1;
        for (int f = 0; f < 4000; ++f) {
            if (!c.clockStill) w.web().clock += World::kStep;
            w.frame();
            if (shownAt < 0 && rowNames(w) == c.rows) shownAt = w.web().clock;
        }
        EXPECT_EQ(rowNames(w), c.rows);
        EXPECT_GE(shownAt, 0) << "the end rows never showed";
        EXPECT_LE(shownAt, c.within);
        if (!c.log.empty()) {
            EXPECT_TRUE(logContains(w, c.log)) << c.log;
        }
        // Built again (the page opened a second time): a stored icon already checked is not
        // decoded again, a downloaded one was checked on its way in.
        ASSERT_TRUE(w.load("MoreApps"));
        w.frame();
        EXPECT_EQ(rowNames(w), c.rows);
        EXPECT_EQ(moreapps::storedIconChecks() - checksBefore, static_cast<int>(c.stored.size()));
    }
    BuildSettings::current().moreAppsUrl = saved;
}

}  // namespace
}  // namespace zb::test
