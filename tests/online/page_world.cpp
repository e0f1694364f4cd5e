/*
 * Runs the more-apps page in a test world with a real web client and reads back what a player
 * would see. The constructor builds the world, open() loads the scene and calls settle(), and
 * settle() draws frames until no download is waiting. The readers for rows, icons, heading and log
 * look at the world as it then stands, so they belong after open(). The free functions write
 * descriptor texts and list the stored files.
 */
#include "tests/online/page_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_list.h"
#include "shell/my_app_singleton.h"

namespace zb::test {

namespace {
// Short enough for the fault tests: 1.5 s ends a request the server would hold for 20 s, and 256
// KiB is less than the 300 KiB padding of the oversize answers.
WebLimits testLimits() {
    WebLimits l;
    l.connectTimeoutMs = 1000;
    l.totalTimeoutMs = 1500;
    l.maxBytes = 256 * 1024;
    return l;
}

// Values are pasted in without escaping, so titles, paths and ids must not contain quotes or
// backslashes. No apps gives "[]".
std::string appList(const std::vector<PageApp>& apps, const std::string& server) {
    std::string s = "[";
    for (size_t i = 0; i < apps.size(); ++i) {
        if (i) s += ",";
        s += R"({"AppTitle": ")" + apps[i].title + R"(", "IconUrl": ")" + server + apps[i].icon + R"(", "Id": ")" +
             apps[i].id + R"("})";
    }
    return s + "]";
}
}  // namespace

std::string descriptorText(int version, const std::vector<PageApp>& android, const std::vector<PageApp>& amazon,
                           const std::string& server) {
    return "{\"Version\": " + std::to_string(version) +
           ", \"AppsList-iOS\": [], \"AppsList-Android\": " + appList(android, server) +
           ", \"AppsList-Amazon\": " + appList(amazon, server) + "}";
}

PageRun::PageRun(const std::string& dataDir, const std::string& flavour) : web_(nullptr, testLimits()) {
    // This mark is static and outlives a world, so without the reset only the first run of the
    // process would check for updates.
    MoreAppsHandler::_updatesChecked = false;
    World::Options o;
    o.dataDir = dataDir;
    w_ = std::make_unique<World>(o);
    (*w_)->setWeb(&web_);
    // The store links open behind the grown-up gate, which has its own tests.
    (*w_)->preferences().setInt("grownUpGate", 0);
    // The flavour has to be in place before open() loads the page, and it is set on the singleton,
    // so the app object is created first.
    if (!flavour.empty()) {
        (*w_)->instantiate("Prefabs/AppObject");
        MyAppSingleton::Instance()->androidPlatform = flavour;
    }
}

// The world was given a pointer to web_, so it has to go while the client still exists.
PageRun::~PageRun() { w_.reset(); }

void PageRun::open(const std::function<void(World&)>& prepare) {
    ASSERT_TRUE((*w_)->loadSceneNow("MoreApps"));
    if (prepare) prepare(*w_);
    settle();
}

void PageRun::settle() {
    // At least 5 s of waiting in all, well over the 1.5 s limit of one request. The frame comes
    // before the check, so downloads it starts are counted.
    for (int i = 0; i < 5000; ++i) {
        w_->frame();
        if (web_.waiting() == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(web_.waiting(), 0u) << "downloads still waiting";
    w_->advance(0.2);  // the static item list goes after 0.1 s
}

MoreAppsHandler& PageRun::handler() { return *w_->get("UI Root/AppList").get<MoreAppsHandler>(); }

std::vector<std::string> PageRun::rows() {
    auto* list = w_->get("UI Root/AppList").get<ScrollList>();
    std::vector<std::string> out;
    for (int i = 0; i < list->rowCount(); ++i) out.push_back(list->row(i)->child("Name")->get<Label>()->text());
    return out;
}

std::vector<std::string> PageRun::rowIcons() {
    auto* list = w_->get("UI Root/AppList").get<ScrollList>();
    std::vector<std::string> out;
    for (int i = 0; i < list->rowCount(); ++i) {
        auto& t = list->row(i)->child("Icon")->get<Picture>()->texture();
        // A picture without a texture gives "", which keeps the result in step with the rows.
        out.push_back(t ? t->file : "");
    }
    return out;
}

bool PageRun::headingShown() {
    Object* h = handler()._moreAppsBtn.get();
    return h && h->isActive();
}

bool PageRun::logged(const std::string& line) {
    for (auto& e : w_->events)
        if (e.ev == "log" && e.str("text") == line) return true;
    return false;
}

std::string PageRun::tapStore(int row) {
    auto* list = w_->get("UI Root/AppList").get<ScrollList>();
    Object* r = list->row(row);
    if (!r) return "no row";
    // Only a URL opened by this tap counts. If the tap opens nothing the result is "", not the
    // link of an earlier tap.
    size_t before = w_->eventsOf("url").size();
    w_->tapAt(r->child("Store")->worldPosition());
    auto urls = w_->eventsOf("url");
    return urls.size() > before ? urls.back().str("url") : "";
}

std::vector<std::string> dataFiles(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    for (auto& f : fs::recursive_directory_iterator(dataDir)) {
        if (!f.is_regular_file()) continue;
        std::string rel = fs::relative(f.path(), dataDir).string();
        if (rel != "preferences.json" && rel != "play_record.json") out.push_back(rel);
    }
    // Directory iteration has no fixed order, and the tests compare whole lists.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace zb::test
