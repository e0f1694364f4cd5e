// The more-apps page against a local server: static items, first download, newer and equal
// versions, stored icons, flavours and links, damaged files, unsafe entries and server faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "online/more_apps_files.h"
#include "online/more_apps_static_items.h"
#include "shell/build_settings.h"
#include "tests/online/loopback_server.h"
#include "tests/online/page_world.h"
#include "tests/online/picture_bombs.h"
#include "platform/ui/scroll_list.h"

namespace zb::test {
namespace {

using Answer = LoopbackServer::Answer;

// The bytes of a built icon. The server hands out the same bytes, so a stored file can be compared
// with them in full.
std::string icon(const std::string& name) { return readFile(contentBuilt() + "/Textures/MoreApps/" + name + ".png"); }

// The rows expected when no descriptor can be had. The Amazon list has no Colours, so the two
// flavours can be told apart by their rows alone.
const std::vector<std::string> kStaticGoogle = {"Zibbleton Letters", "Zibbleton Numbers", "Zibbleton Colours"};
const std::vector<std::string> kStaticAmazon = {"Zibbleton Letters", "Zibbleton Numbers"};

// Each test gets its own server and data folder. A test publishes a descriptor, makes one PageRun
// for each start of the app on that folder, and compares the rows, the stored files and the
// server's hit counts.
class MoreAppsPage : public ::testing::Test {
protected:
    void SetUp() override {
        // The build settings outlive the test, so the URL is kept here and put back in TearDown;
        // otherwise later tests would ask a server that is gone.
        saved = BuildSettings::current().moreAppsUrl;
        BuildSettings::current().moreAppsUrl = server.url("/d.json");
        data = tempDir("moreapps");
        for (const char* n : {"letters", "numbers", "colours", "music"})
            server.set(std::string("/") + n + ".png", {icon(n)});
    }
    void TearDown() override { BuildSettings::current().moreAppsUrl = saved; }

    // Puts a descriptor on the server in place of the previous one, so a second call with a higher
    // version acts as an update. The text is kept in published for comparing the stored file byte
    // for byte.
    void publish(int version, const std::vector<PageApp>& android, const std::vector<PageApp>& amazon = {}) {
        published = descriptorText(version, android, amazon, server.url(""));
        server.set("/d.json", {published});
    }
    // The names from moreapps already contain the MoreApps folder, so they are joined straight to
    // data. A test that assigns data another folder moves this and iconsOf along with it.
    std::string stored(const std::string& name) { return readFile(data + "/" + name); }
    std::vector<std::string> iconsOf(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(data + "/" + moreapps::iconFileName(i));
        return out;
    }
    // Downloads of all four icons together. An unchanged sum between two starts means the stored
    // icons were used.
    int iconHits() {
        return server.hits("/letters.png") + server.hits("/numbers.png") + server.hits("/colours.png") +
               server.hits("/music.png");
    }

    LoopbackServer server;
    std::string saved, data, published;
    // The position in this list is also the number in the icon's file name: Numbers is entry 1 and
    // ends up in icon_1.png.
    const std::vector<PageApp> three = {{"Letters", "/letters.png", "com.z.letters"},
                                        {"Numbers", "/numbers.png", "com.z.numbers"},
                                        {"Colours", "/colours.png", "com.z.colours"}};
};

TEST_F(MoreAppsPage, FirstStartWithoutNetworkKeepsTheStaticItems) {
    BuildSettings::current().moreAppsUrl = LoopbackServer::refusedUrl();
    struct Case {
        const char* flavour;
        std::vector<std::string> rows;
        bool withStatics;
    };
    // The third case empties the static list, which leaves no rows at all, and then the heading
    // must be hidden as well.
    const Case cases[] = {{"google", kStaticGoogle, true}, {"amazon", kStaticAmazon, true}, {"google", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flavour) + (c.withStatics ? " with static items" : " without"));
        PageRun run(data, c.flavour);
        run.open([&](World& w) {
            // Runs after the scene is loaded and before its first frame, while the component still
            // exists. The case uses the google flavour, so clearing the android list is enough.
            if (!c.withStatics) w.get("UI Root/AppList").get<MoreAppsStaticItems>()->android.clear();
        });
        EXPECT_EQ(run.rows(), c.rows);
        EXPECT_EQ(run.headingShown(), c.withStatics);
        EXPECT_TRUE(run.logged("MoreAppsPage: WWW error: connection refused"));
        // open() ends by advancing 0.2 s, which is past the 0.1 s after which the list goes, so
        // the component must be gone by now even though its rows stay.
        EXPECT_EQ(run.world().get("UI Root/AppList").get<MoreAppsStaticItems>(), nullptr) << "the static list goes";
        // All cases share one data folder; finding it empty each time also shows that no case
        // hands stored files on to the next.
        EXPECT_TRUE(dataFiles(data).empty());
    }
}

// Goes through three openings: the first download, the page opened again in the same run, and a
// new run on the same folder. The hit counts tell them apart, since the rows look the same each
// time.
TEST_F(MoreAppsPage, FirstDownloadStoresTheFileAndIconsAndLaterStartsReuseThem) {
    publish(1, three);
    {
        PageRun run(data);
        run.open();
        EXPECT_EQ(run.rows(), (std::vector<std::string>{"Letters", "Numbers", "Colours"}));
        EXPECT_EQ(run.rowIcons(), iconsOf(3));
        EXPECT_TRUE(run.headingShown());
        EXPECT_TRUE(run.logged("MoreAppsPage: First time file load"));
        EXPECT_TRUE(run.logged("MoreAppsPage: data path: " + data + "/" + moreapps::settingsFileName()));
        EXPECT_EQ(stored(moreapps::settingsFileName()), published);
        EXPECT_EQ(stored(moreapps::iconFileName(1)), icon("numbers"));
        EXPECT_EQ(server.hits("/d.json"), 1);
        EXPECT_EQ(iconHits(), 3);
        // Opening the page again in the same run: no second check.
        run.open();
        EXPECT_EQ(run.rows().size(), 3u);
        EXPECT_EQ(server.hits("/d.json"), 1);
        EXPECT_EQ(iconHits(), 3);
    }
    // A new PageRun clears the once-per-run mark, so the descriptor is fetched a second time. Its
    // version 1 equals the stored 1, and so the icons are left alone.
    PageRun later(data);
    later.open();
    EXPECT_EQ(later.rows(), (std::vector<std::string>{"Letters", "Numbers", "Colours"}));
    EXPECT_EQ(later.rowIcons(), iconsOf(3));
    EXPECT_TRUE(later.logged("MoreAppsPage: Downloaded version is not new."));
    EXPECT_EQ(server.hits("/d.json"), 2) << "one check per run";
    EXPECT_EQ(iconHits(), 3) << "stored icons are reused, the same version downloads nothing";
    EXPECT_EQ(dataFiles(data), (std::vector<std::string>{"MoreApps/descriptor.json", "MoreApps/icon_0.png",
                                                         "MoreApps/icon_1.png", "MoreApps/icon_2.png"}));
}

// Icon files are numbered by position, so going from three apps to two changes what each number
// means: icon_0 turns from Letters into Music, icon_1 from Numbers into Letters, and icon_2 has no
// app left and must go.
TEST_F(MoreAppsPage, ANewerDescriptorWithFewerAppsDropsTheirIconsAndReplacesTheRest) {
    publish(1, three);
    {
        PageRun run(data);
        run.open();
    }
    publish(2, {{"Music", "/music.png", "com.z.music"}, {"Letters again", "/letters.png", "com.z.letters"}});
    PageRun run(data);
    run.open();
    EXPECT_EQ(run.rows(), (std::vector<std::string>{"Music", "Letters again"}));
    EXPECT_EQ(stored(moreapps::settingsFileName()), published);
    EXPECT_EQ(stored(moreapps::iconFileName(0)), icon("music"));
    EXPECT_EQ(dataFiles(data),
              (std::vector<std::string>{"MoreApps/descriptor.json", "MoreApps/icon_0.png", "MoreApps/icon_1.png"}));
    EXPECT_EQ(server.hits("/music.png"), 1);
    // Letters moves from position 0 to position 1. Its picture was fetched once for version 1 and
    // is fetched once more for version 2, although the same bytes were already stored under the
    // old number.
    EXPECT_EQ(server.hits("/letters.png"), 2) << "re-downloaded, not reused";
}

TEST_F(MoreAppsPage, TheFlavourChoosesTheListAndTheStoreLink) {
    struct Case {
        const char* flavour;
        const char* firstRow;
        const char* link;
    };
    // Samsung and Huawei take the Amazon list and link form. The two lists differ in their first
    // title and in the id, so a wrong choice shows in the row as well as in the link.
    const Case cases[] = {
        {"google", "Letters", "market://details?id=com.z.letters"},
        {"amazon", "Numbers on Amazon", "amzn://apps/android?p=com.z.numbers.amzn"},
        {"samsung", "Numbers on Amazon", "amzn://apps/android?p=com.z.numbers.amzn"},
        {"huawei", "Numbers on Amazon", "amzn://apps/android?p=com.z.numbers.amzn"},
    };
    publish(1, three, {{"Numbers on Amazon", "/numbers.png", "com.z.numbers.amzn"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flavour);
        std::string dir = tempDir("flavour");
        data = dir;
        PageRun run(dir, c.flavour);
        run.open();
        // Stops here on an empty page, because indexing row 0 of an empty vector would be
        // undefined.
        ASSERT_FALSE(run.rows().empty());
        EXPECT_EQ(run.rows()[0], c.firstRow);
        EXPECT_EQ(run.tapStore(0), c.link);
        EXPECT_EQ(run.handler().storeUrl(), c.link);
    }
}

// Row 1 is Numbers in both static lists, but the id differs: the Amazon one has an extra ".amazon"
// at its end. Both the link form and the id must therefore follow the flavour.
TEST_F(MoreAppsPage, StaticItemsLinkToTheStoreOfTheFlavour) {
    BuildSettings::current().moreAppsUrl = LoopbackServer::refusedUrl();
    PageRun google(data, "google");
    google.open();
    EXPECT_EQ(google.tapStore(1), "market://details?id=com.zibbleton.numbers");
    PageRun amazon(tempDir("static"), "amazon");
    amazon.open();
    EXPECT_EQ(amazon.tapStore(1), "amzn://apps/android?p=com.zibbleton.numbers.amazon");
}

TEST_F(MoreAppsPage, ADamagedStoredDescriptorIsRemovedAndDownloadedAgain) {
    // The text breaks off inside a key, after a version of 3. That is higher than the published 1,
    // so the download can only win if the version in the damaged file is not taken into account.
    writeFile(data + "/" + moreapps::settingsFileName(), "{\"Version\": 3, \"AppsList-Andr");
    publish(1, three);
    PageRun run(data);
    run.open();
    EXPECT_TRUE(run.logged("MoreAppsPage: Json parse error"));
    EXPECT_TRUE(run.logged("MoreAppsPage: stored descriptor file does not parse; removed, downloading it again"));
    EXPECT_EQ(run.rows(), (std::vector<std::string>{"Letters", "Numbers", "Colours"}));
    EXPECT_EQ(stored(moreapps::settingsFileName()), published);
}

TEST_F(MoreAppsPage, WritesKilledBeforeTheirRenameAreClearedAtTheNextStart) {
    publish(1, three);
    {
        PageRun run(data);
        run.open();
    }
    // What a refresh killed mid-write leaves: a temporary named after a process that is gone.
    writeFile(data + "/" + moreapps::iconFileName(1) + ".tmp999999999", "half an icon");
    // Together with the icon above this makes the two unfinished writes that the log line counts.
    // Both are written between the runs, so only the later start can clear them.
    writeFile(data + "/" + moreapps::settingsFileName() + ".tmp999999998", "{\"Vers");
    PageRun later(data);
    later.open();
    EXPECT_TRUE(later.logged("MoreAppsPage: removed 2 unfinished writes"));
    // Exactly the files of a complete download are left: the cleaning takes the temporaries and
    // none of the finished files.
    EXPECT_EQ(dataFiles(data), (std::vector<std::string>{"MoreApps/descriptor.json", "MoreApps/icon_0.png",
                                                         "MoreApps/icon_1.png", "MoreApps/icon_2.png"}));
}

TEST_F(MoreAppsPage, AnIconWhoseReplacementFailedIsRemoved) {
    publish(1, three);
    {
        PageRun run(data);
        run.open();
    }
    // Nothing is served under /missing.png, so entry 1 gets a 404. Its number belonged to Numbers
    // in version 1, and that old picture must not show up beside the new title.
    publish(2, {{"Letters", "/letters.png", "com.z.letters"},
                {"Gone", "/missing.png", "com.z.gone"},
                {"Colours", "/colours.png", "com.z.colours"}});
    // On the second pass version 2 is already stored, yet the 404 is expected in the log again: an
    // icon that is missing on disk is asked for at the next start too.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the update" : "the next start");
        PageRun run(data);
        run.open();
        EXPECT_EQ(run.rows(), (std::vector<std::string>{"Letters", "Colours"}));
        EXPECT_TRUE(run.logged("MoreAppsPage: WWW error: HTTP 404"));
        EXPECT_TRUE(run.logged("MoreAppsPage: Failded to load image"));
        EXPECT_FALSE(std::filesystem::exists(data + "/" + moreapps::iconFileName(1))) << "never the old app's icon";
    }
}

TEST_F(MoreAppsPage, EntriesWithUnsafeIdsAreLeftOutAndNothingIsWrittenElsewhere) {
    // The first id would add a parameter to the store link and the third contains path steps. The
    // middle entry has a good id and only its title looks like a path, so it stays.
    publish(1, {{"Evil", "/letters.png", "x&referrer=evil"},
                {"../../escape", "/numbers.png", "com.z.numbers"},
                {"Also evil", "/colours.png", "com.z/../../x"}});
    PageRun run(data);
    run.open();
    EXPECT_EQ(run.rows(), std::vector<std::string>{"../../escape"});
    EXPECT_EQ(run.tapStore(0), "market://details?id=com.z.numbers");
    // The title plays no part in the file name. Numbers follow the entries that are kept: the
    // second entry of the descriptor becomes icon_0 because the one before it was left out.
    EXPECT_EQ(dataFiles(data), (std::vector<std::string>{"MoreApps/descriptor.json", "MoreApps/icon_0.png"}));
    EXPECT_EQ(stored(moreapps::iconFileName(0)), icon("numbers"));
}

TEST_F(MoreAppsPage, ServerFaultsOnTheDescriptorLeaveThePageAsItWas) {
    struct Case {
        const char* name;
        LoopbackServer::Route route;
        // Points the page at a closed port instead of the server; the route of such a case is set
        // but never requested.
        bool refused;
        // Empty where no particular message is checked; the rows and the stored files are still
        // compared.
        std::string log;
    };
    // Version 9 is above the stored 1, so a faulty answer that was accepted by mistake would
    // replace the rows and fetch /music.png.
    const std::string newer = descriptorText(9, {{"Newer", "/music.png", "com.z.music"}}, {}, server.url(""));
    // The run's web client gives up after 1.5 s in total and at 256 KiB. The hanging answer
    // outlasts the first limit. The oversize one adds 300 KiB of spaces, which JSON allows after
    // the value, so its size is the only thing wrong with it.
    const Case cases[] = {
        {"refused", {}, true, "MoreAppsPage: WWW error: connection refused"},
        {"time-out", {newer, 200, Answer::Hang}, false, "MoreAppsPage: WWW error: timed out"},
        {"truncated", {newer, 200, Answer::Cut}, false, ""},
        {"oversize", {newer + std::string(300 * 1024, ' '), 200, Answer::Body}, false, "MoreAppsPage: WWW error: too large"},
        {"bad JSON", {"<html>Service Unavailable</html>"}, false, "MoreAppsPage: Error parsing downloaded descriptor file"},
        {"server error", {newer, 500, Answer::Body}, false, "MoreAppsPage: WWW error: HTTP 500"},
    };
    publish(1, three);
    {
        PageRun run(data);
        run.open();
    }
    // The cases share one data folder, and each is compared with this text. A fault that harmed
    // the stored file would therefore also show in the cases after it.
    const std::string before = stored(moreapps::settingsFileName());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.set("/d.json", c.route);
        BuildSettings::current().moreAppsUrl = c.refused ? LoopbackServer::refusedUrl() : server.url("/d.json");
        PageRun run(data);
        run.open();
        EXPECT_EQ(run.rows(), (std::vector<std::string>{"Letters", "Numbers", "Colours"}));
        if (!c.log.empty()) {
            EXPECT_TRUE(run.logged(c.log)) << c.log;
        }
        EXPECT_EQ(stored(moreapps::settingsFileName()), before);
        EXPECT_EQ(stored(moreapps::iconFileName(0)), icon("letters"));
        // The count runs over all cases so far: no faulty descriptor may have got as far as
        // downloading its icon.
        EXPECT_EQ(server.hits("/music.png"), 0);
    }
}

TEST_F(MoreAppsPage, ServerFaultsOnAnIconLeaveOutOnlyThatRow) {
    struct Case {
        const char* name;
        LoopbackServer::Route route;
        std::string log;
    };
    std::string png = icon("numbers");
    const Case cases[] = {
        {"time-out", {png, 200, Answer::Hang}, "MoreAppsPage: WWW error: timed out"},
        {"truncated", {png, 200, Answer::Cut}, ""},
        {"oversize", {png + std::string(300 * 1024, '\0'), 200, Answer::Body}, "MoreAppsPage: WWW error: too large"},
        {"not a PNG", {"GIF89a\x01\x00\x01\x00"}, "MoreAppsPage: WWW error: picture refused: not a PNG picture"},
        // A small file that decodes to gigabytes, and one whose body is damaged: both refused
        // by decoding once on download, before anything is stored.
        {"picture bomb",
         {claimingSize(png, 16384, 16384)},
         "MoreAppsPage: WWW error: picture refused: a picture of 16384 x 16384 is over the limit of 1024 x 1024"},
        {"damaged body", {damagedBody(png)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Another folder for each case makes version 1 a first download again, so all three icons
        // are requested and the faulty one is really met.
        data = tempDir("iconfault");
        server.set("/bad.png", c.route);
        publish(1, {{"Letters", "/letters.png", "com.z.letters"},
                    {"Bad", "/bad.png", "com.z.bad"},
                    {"Colours", "/colours.png", "com.z.colours"}});
        PageRun run(data);
        run.open();
        // The rows close up, but the file numbers do not: Colours is the second row and still
        // keeps icon_2.png, and the gap at icon_1 marks the icon that failed.
        EXPECT_EQ(run.rows(), (std::vector<std::string>{"Letters", "Colours"}));
        if (!c.log.empty()) {
            EXPECT_TRUE(run.logged(c.log)) << c.log;
        }
        EXPECT_TRUE(run.logged("MoreAppsPage: Failded to load image"));
        EXPECT_EQ(dataFiles(data),
                  (std::vector<std::string>{"MoreApps/descriptor.json", "MoreApps/icon_0.png", "MoreApps/icon_2.png"}));
    }
}

}  // namespace
}  // namespace zb::test

namespace zb::test {
namespace {

// Covers the check on reading a stored icon, apart from the one made on download. Here the row
// stays and only its picture is missing, whereas a failed download leaves out the whole row.
TEST_F(MoreAppsPage, AStoredIconThatIsAPictureBombIsNotDrawn) {
    publish(1, three);
    { PageRun(data).open(); }
    std::string bomb = claimingSize(icon("numbers"), 16384, 16384);
    // Written straight into the folder between two runs, since a download would refuse this
    // picture before storing it. The descriptor's version is unchanged, so the later run uses the
    // stored file.
    writeFile(data + "/" + moreapps::iconFileName(1), bomb);
    PageRun later(data);
    later.open();
    EXPECT_EQ(later.rows(), (std::vector<std::string>{"Letters", "Numbers", "Colours"}));
    auto shown = later.rowIcons();
    EXPECT_EQ(shown[0], iconsOf(1)[0]);
    // rowIcons gives an empty string for a row whose picture has no texture.
    EXPECT_EQ(shown[1], "") << "the bomb is never handed to the renderer";
    EXPECT_TRUE(
        later.logged("MoreAppsPage: stored icon 1 refused: a picture of 16384 x 16384 is over the limit of 1024 x 1024"));
}

}  // namespace
}  // namespace zb::test

namespace zb::test {
namespace {

// The first run has no cache folder set and so leaves its files in the data folder. The two starts
// after it share one cache folder: the first has files to move, the second finds them already
// there.
TEST_F(MoreAppsPage, StoredFilesMoveFromTheDataFolderToTheCacheFolderOnce) {
    publish(1, three);
    {
        PageRun run(data);
        run.open();
    }  // as earlier versions kept them: in the data folder
    const std::string cache = tempDir("cache");
    // Taken after the first run, so it holds that run's downloads; any icon fetched again during
    // the two starts would raise the sum above it.
    const int served = iconHits();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the first start with a cache folder" : "the next start");
        PageRun run(data);
        // Must come before open(), because loading the page is what moves and reads the stored
        // files.
        run.world()->cacheFolder().setRoot(cache);
        run.open();
        EXPECT_EQ(run.rows(), (std::vector<std::string>{"Letters", "Numbers", "Colours"}));
        // The message must appear at the first start and must be absent at the second, which shows
        // that the move is not repeated.
        EXPECT_EQ(run.logged("MoreAppsPage: stored files moved from '" + data + "/MoreApps' to the cache folder '" + cache +
                             "/MoreApps'"),
                  start == 0);
        EXPECT_EQ(run.rowIcons()[0], cache + "/" + moreapps::iconFileName(0));
        EXPECT_EQ(dataFiles(data), std::vector<std::string>{}) << "only the preferences stay in the data folder";
        EXPECT_EQ(dataFiles(cache), (std::vector<std::string>{"MoreApps/descriptor.json", "MoreApps/icon_0.png",
                                                              "MoreApps/icon_1.png", "MoreApps/icon_2.png"}));
        EXPECT_EQ(iconHits(), served) << "nothing downloaded again";
    }
}

}  // namespace
}  // namespace zb::test
