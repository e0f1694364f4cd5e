// The more-apps page against a hostile server, on the headless web in exact time: the engine's
// frames and the web's steady clock step apart, so a test can tell which one a deadline counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "online/more_apps_files.h"
#include "online/more_apps_handler.h"
#include "platform/core/engine.h"
#include "platform/ui/draw_list_builder.h"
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

std::vector<std::string> rowPictures(World& w) {
    auto* list = w.get("UI Root/AppList").get<ScrollList>();
    std::vector<std::string> out;
    for (int i = 0; i < list->rowCount(); ++i) {
        auto& t = list->row(i)->child("Icon")->get<Picture>()->texture();
        out.push_back(t ? t->path : "");
    }
    return out;
}

bool logContains(World& w, const std::string& part) {
    for (auto& e : w.events)
        if (e.ev == "log" && e.str("text").find(part) != std::string::npos) return true;
    return false;
}

TEST(MoreAppsHostileServer, EachFaultCostsOnlyItsOwnRowAndNoneHoldsBackTheRest) {
    const std::string good = readFile(contentBuilt() + "/Textures/MoreApps/letters.png");
    auto stalls = [](int n) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i)
            v.push_back(named("Stalled " + std::to_string(i), "/stall" + std::to_string(i) + ".png"));
        return v;
    };
    const std::vector<std::string> eightStalls = stalls(8);
    auto with = [](std::vector<std::string> v, const std::string& last) {
        v.push_back(last);
        return v;
    };
    std::map<std::string, HeadlessWeb::Response> stalling;  // every stall*.png never finishes
    for (int i = 0; i < 64; ++i) stalling["/stall" + std::to_string(i) + ".png"] = {true, good, "", kNever};
    // Titles of 200,000 and a million letters, and what a row shows of them.
    const std::string longTitle(200000, 'W'), hugeTitle(1000000, 'W');
    const std::string shownTitle = std::string(moreapps::kMaxTitleCharacters - 1, 'W') + "\xE2\x80\xA6";
    std::vector<std::string> sixHundred;
    std::vector<std::string> sixHundredNames;
    for (int i = 0; i < 600; ++i) {
        sixHundred.push_back(named("App " + std::to_string(i), "/good.png"));
        sixHundredNames.push_back("App " + std::to_string(i));
    }
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        std::map<std::string, HeadlessWeb::Response> icons;  // by path; "/good.png" answers at once
        std::vector<int> stored;                             // indices whose icon (and the descriptor) are stored before
        std::vector<std::string> atOnce;                     // rows after the page's first frame
        std::vector<std::string> rows;                       // rows at the end
        double within;                                       // steady seconds by which the end rows show
        bool clockStill;                                     // the web's steady clock does not move at all
        std::string log;                                     // part of a log line
        std::vector<int> unwritable = {};                    // indices whose icon file cannot be written (a full disk)
        std::vector<std::string> pictures = {};              // the end rows' pictures (resource paths), when checked
        int rowsMade = -1;                                   // rows made from the template at most, when checked
    };
    const Case cases[] = {
        {"eight stalls ahead of a good icon",
         with(eightStalls, named("Good", "/good.png")),
         stalling,
         {},
         {},
         {"Good"},
         2 * MoreAppsHandler::kStallSeconds + 0.5,
         false,
         "MoreAppsPage: icon 0 given up after 20 s"},
        // However many stall ahead, a good row waits for a few of them only (before: 22 s for 16).
        {"sixteen stalls ahead of a good icon",
         with(stalls(16), named("Good", "/good.png")),
         stalling,
         {},
         {},
         {"Good"},
         2 * MoreAppsHandler::kStallSeconds + 1,
         false,
         "MoreAppsPage: icon 0 given up: more than 8 downloads stalled"},
        {"sixty-four stalls ahead of a good icon",
         with(stalls(64), named("Good", "/good.png")),
         stalling,
         {},
         {},
         {"Good"},
         2 * MoreAppsHandler::kStallSeconds + 2,
         false,
         "MoreAppsPage: icon 0 given up: more than 8 downloads stalled"},
        {"stored rows at once, the rest as they arrive",
         {named("Stored A", "/good.png"), named("Slow", "/slow.png"), named("Stored C", "/good.png")},
         {{"/slow.png", {true, good, "", 600}}},
         {0, 2},
         {"Stored A", "Stored C"},
         {"Stored A", "Slow", "Stored C"},
         11,
         false,
         ""},
        {"a numeric title",
         {entry("5", "/good.png", "com.z.five"), named("Good", "/good.png")},
         {},
         {},
         {},
         {"Good"},
         1,
         false,
         "MoreAppsPage: entry 0 left out: a title, icon address or id that is not text"},
        {"a title that is not UTF-8",
         {entry("\"Bad \xC3\x28 title\"", "/good.png", "com.z.bad"), named("Good", "/good.png")},
         {},
         {},
         {},
         {"Good"},
         1,
         false,
         "MoreAppsPage: entry 0 left out: text that is not valid UTF-8"},
        {"a PNG whose body inflates past its header",
         {named("Liar", "/liar.png"), named("Good", "/good.png")},
         {{"/liar.png", {true, inflatingPast(good, 8u << 20), "", 2}}},
         {},
         {},
         {"Good"},
         1,
         false,
         "picture refused: its picture data inflates past the"},
        {"the same behind a chunk before its header",
         {named("Liar", "/liar.png"), named("Good", "/good.png")},
         {{"/liar.png", {true, inflatingPast(good, 8u << 20, true), "", 2}}},
         {},
         {},
         {"Good"},
         1,
         false,
         "picture refused: its picture data inflates past the"},
        {"a 10,000-character id",
         {entry("\"Long\"", "/good.png", "com.z" + std::string(10000, 'x')), named("Good", "/good.png")},
         {},
         {},
         {},
         {"Good"},
         1,
         false,
         "MoreAppsPage: entry 0 left out: its app id is not a store identifier"},
        {"a title holding a real U+FFFD",
         {entry("\"Caf\xEF\xBF\xBD\"", "/good.png", "com.z.cafe"), named("Good", "/good.png")},
         {},
         {},
         {},
         {"Caf\xEF\xBF\xBD", "Good"},
         1,
         false,
         ""},
        // Long titles are cut to what a row shows (before: frames of minutes, hundreds of MB).
        {"a title of 200,000 letters",
         {entry("\"" + longTitle + "\"", "/good.png", "com.z.long"), named("Good", "/good.png")},
         {},
         {},
         {},
         {shownTitle, "Good"},
         1,
         false,
         ""},
        {"a title of a million letters",
         {entry("\"" + hugeTitle + "\"", "/good.png", "com.z.huge"), named("Good", "/good.png")},
         {},
         {},
         {},
         {shownTitle, "Good"},
         1,
         false,
         ""},
        // An icon that arrived but cannot be stored: its row shows, with a placeholder.
        {"a full disk",
         {named("Unstored", "/good.png"), named("Good", "/good.png")},
         {},
         {},
         {},
         {"Unstored", "Good"},
         1,
         false,
         "MoreAppsPage: could not store icon 0; its row shows a placeholder",
         {0},
         {MoreAppsHandler::kPlaceholderIcon, "data:" + moreapps::iconFileName(1)}},
        // Each icon's row joins the list in its place; the rows already there stay (before: the
        // whole list made again at each icon, 180,000 rows for these 600).
        {"six hundred rows", sixHundred, {}, {}, {}, sixHundredNames, 12, false, "", {}, {}, 600},
        // 50 s of frames while no real time passes (a headless run outpacing the network).
        {"the deadline counts real time, not frames",
         {named("Late", "/late.png")},
         {{"/late.png", {true, good, "", 3000}}},
         {},
         {},
         {"Late"},
         0,
         true,
         ""},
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
        // A folder where the icon's file would go: writing it fails as on a full disk.
        for (int i : c.unwritable) std::filesystem::create_directories(o.dataDir + "/" + moreapps::iconFileName(i) + "/x");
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
            // Past the refresh's deadline nothing more can change.
            if (shownAt >= 0 && w.web().clock > MoreAppsHandler::kRefreshSeconds + 1) break;
        }
        EXPECT_EQ(rowNames(w), c.rows);
        EXPECT_GE(shownAt, 0) << "the end rows never showed";
        EXPECT_LE(shownAt, c.within);
        if (!c.log.empty()) {
            EXPECT_TRUE(logContains(w, c.log)) << c.log;
        }
        if (!c.pictures.empty()) {
            EXPECT_EQ(rowPictures(w), c.pictures);
        }
        if (c.rowsMade >= 0) {
            int made = 0;
            for (auto& e : w.eventsOf("spawn")) made += e.str("template") == "Games/MoreApps/Row";
            EXPECT_LE(made, c.rowsMade + 3) << "rows made (the three static ones too)";
        }
        // What a frame asks the text renderer for stays small whatever the descriptor held.
        std::size_t textBytes = 0;
        for (const DrawItem& d : buildDrawList(w.engine()).items) textBytes += d.text.size();
        EXPECT_LE(textBytes, 4096u) << "bytes of text in one frame";
        if (!c.unwritable.empty()) continue;  // the unstored icon is fetched again when the page opens again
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
