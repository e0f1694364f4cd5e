// zibbleton in a browser: the content is in the page's file system (/content for scenes and
// templates, /assets for pictures and sounds), unpacked there by the page part by part; the
// preference file is in /data, kept in the browser's storage (IndexedDB) across reloads. main() mounts /data and asks for its stored
// copy; the game starts when that has arrived.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <emscripten.h>

#include "app/cli/game_setup.h"
#include "app/cli/options.h"
#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "platform/audio/mixer.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/collider.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/label.h"
#include "platform/web/content_parts.h"
#include "platform/web/web_platform.h"

using namespace zb;

namespace {
constexpr const char* kDataDir = "/data";

struct Page {
    cli::Game game;
    std::unique_ptr<web::WebPlatform> platform;
    std::unique_ptr<web::ContentParts> parts;
    // The files of the last voice lines started, for the page's test (which language spoke).
    std::vector<std::string> heard;
    unsigned long long lastVoice = 0;
    void heardLines() {
        for (const Voice& v : game.engine->mixer().voices()) {
            if (v.id <= lastVoice || v.group != AudioGroup::Voice || !v.clip) continue;
            lastVoice = v.id;
            heard.push_back(v.clip->file);
            if (heard.size() > 32) heard.erase(heard.begin());
        }
    }
};
Page* page = nullptr;  // lives as long as the page
}  // namespace

// The page address' "seed" parameter, or -1.
EM_JS(double, zb_page_seed, (), {
    try {
        var v = new URLSearchParams(location.search).get("seed");
        if (v != = null && / ^[0 - 9] { 1, 15 } $ /.test(v)) return Number(v);
    } catch (e) {}
    return -1;
});

// The stored preferences are back (or there were none): build the game and hand the frames to
// the browser. Called once, by the script in main().
extern "C" EMSCRIPTEN_KEEPALIVE void zb_web_start(int storageOk) {
    if (page) return;
    page = new Page();
    cli::Options o;
    o.contentDir = "/content";
    o.assetsDir = "/assets";
    // "?seed=N" fixes the random generator (the page's test picks its games so).
    if (double seed = zb_page_seed(); seed >= 0) o.seed = std::uint64_t(seed);
    page->game = cli::makeGame(o);
    Engine& e = *page->game.engine;
    // The parts' gates first: the stored language, put in force with the preferences, is then
    // held until its part is in (the page fetches it with the start part when it can tell).
    page->parts = std::make_unique<web::ContentParts>(e);
    EM_ASM({ window.zbGameMade = true; });  // parts arriving from now on are announced
    cli::openDataFolder(e, kDataDir);
    e.platform().platform = "web";
    e.log().addSink([](LogLevel level, const std::string& text) {
        if (level != LogLevel::Info) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
        else std::printf("%s\n", text.c_str());
    });
    if (!storageOk) e.log().warn("preferences: the browser keeps no storage for this page; they last until it closes");
    web::WebPlatformOptions po;
    // The store pages the review prompt and the more-apps page open.
    po.native.extraSchemes = {"market", "amzn", "samsungapps", "appmarket"};
    page->platform = std::make_unique<web::WebPlatform>(e, po);
    page->platform->setAfterFrame([] {
        page->parts->lookAtTouches();
        page->heardLines();
        // The page hears of each new scene (a new version takes over as the main menu comes back).
        static std::string shown;
        const std::string& now = page->game.engine->sceneName();
        if (now != shown) {
            shown = now;
            EM_ASM(
                {
                    if (Module.zbSceneChanged) Module.zbSceneChanged(UTF8ToString($0));
                },
                now.c_str());
        }
    });
    std::string err;
    if (!page->platform->open(err)) {
        e.log().error("cannot start on this page: " + err);
        EM_ASM(
            {
                if (Module.zbFailed) Module.zbFailed(UTF8ToString($0));
            },
            err.c_str());
        return;
    }
    if (!e.loadSceneNow("FirstScene")) {
        e.log().error("cannot start scene 'FirstScene'");
        EM_ASM({
            if (Module.zbFailed) Module.zbFailed('the first scene does not load');
        });
        return;
    }
    EM_ASM({
        if (Module.zbStarted) Module.zbStarted();
    });
    page->platform->start([] { return buildDrawList(*page->game.engine); });
}

// The page has unpacked another part of the content.
extern "C" EMSCRIPTEN_KEEPALIVE void zb_web_part_arrived() {
    if (page && page->parts) page->parts->arrived();
}

// The current scene's name, for the page's test.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zb_web_scene() {
    static std::string name;
    name = page && page->game.engine ? page->game.engine->sceneName() : "";
    return name.c_str();
}

namespace {
std::string answer;

std::string pagePoint(const Vec3& world) {
    Engine& e = *page->game.engine;
    Vec3 s = InputDriver(e, 1.0 / 60).toScreen(world);
    double x = 0, y = 0;
    page->platform->screenToPage(s.x, s.y, x, y);
    return "[" + std::to_string(x) + "," + std::to_string(y) + "]";
}
bool running() { return page && page->game.engine && page->platform; }
}  // namespace

// Look-ups for the page's test, which then plays with real touches: where on the page a tap on
// the object a selector names lands (JSON [x, y] in CSS pixels from the canvas' top left, or
// empty), and a label's text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zb_web_locate(const char* selector) {
    answer.clear();
    if (!running() || !selector) return answer.c_str();
    if (Object* o = selectOne(*page->game.engine, selector)) answer = pagePoint(tapPoint(*o));
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* zb_web_label(const char* selector) {
    answer.clear();
    if (!running() || !selector) return answer.c_str();
    if (Object* o = selectOne(*page->game.engine, selector))
        if (auto* l = o->get<Label>()) answer = l->text();
    return answer.c_str();
}

// The files of the last voice lines started, as JSON ["/assets/...", ...].
extern "C" EMSCRIPTEN_KEEPALIVE const char* zb_web_heard() {
    answer = "[";
    if (running())
        for (size_t i = 0; i < page->heard.size(); ++i) answer += (i ? ",\"" : "\"") + page->heard[i] + "\"";
    answer += "]";
    return answer.c_str();
}

// Every draggable item that has a free place of its own id, as JSON [[fromX, fromY, toX, toY], ...].
extern "C" EMSCRIPTEN_KEEPALIVE const char* zb_web_drag_pairs() {
    answer = "[";
    if (running()) {
        Engine& e = *page->game.engine;
        bool first = true;
        e.forEachObject([&](Object& o) {
            auto* d = o.get<Custom_Drag>();
            if (!o.isActiveInTree() || !d || !d->enabled()) return;
            Object* surface = nullptr;
            e.forEachObject([&](Object& s) {
                if (surface || !s.isActiveInTree() || &s == &o) return;
                auto* sg = s.get<Surface_Generic>();
                auto* col = s.get<Collider>();
                if (sg && sg->id == d->id && (!col || col->enabled())) surface = &s;
            });
            if (!surface) return;
            std::string a = pagePoint(tapPoint(o)), b = pagePoint(tapPoint(*surface));
            answer += (first ? "[" : ",[") + a.substr(1, a.size() - 2) + "," + b.substr(1, b.size() - 2) + "]";
            first = false;
        });
    }
    answer += "]";
    return answer.c_str();
}

// Downloads through the page's web client, for the page's test: zb_web_fetch starts one (kind
// 0 text, 1 bytes, 2 picture) and gives its number; zb_web_fetch_result gives
// {"done":..,"ok":..,"status":..,"error":..,"size":..} for it.
namespace {
std::vector<std::shared_ptr<WebRequest>> fetches;
std::string jsonString(const std::string& t) {
    std::string out = "\"";
    for (char c : t) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int zb_web_fetch(const char* url, int kind) {
    if (!running() || !url || !page->game.engine->web()) return -1;
    auto k = kind == 2 ? WebRequest::Kind::Picture : kind == 1 ? WebRequest::Kind::Bytes : WebRequest::Kind::Text;
    fetches.push_back(page->game.engine->web()->get(url, k));
    return int(fetches.size()) - 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* zb_web_fetch_result(int id) {
    answer.clear();
    if (id < 0 || size_t(id) >= fetches.size()) return answer.c_str();
    const WebRequest& r = *fetches[size_t(id)];
    size_t size = r.kind == WebRequest::Kind::Text ? r.text.size() : r.bytes.size();
    answer = std::string("{\"done\":") + (r.done ? "true" : "false") + ",\"ok\":" + (r.ok ? "true" : "false") +
             ",\"status\":" + std::to_string(r.status) + ",\"error\":" + jsonString(r.error) +
             ",\"size\":" + std::to_string(size) + "}";
    return answer.c_str();
}

// Opens an address through the page's native bridge, as the game's store links and mails do.
extern "C" EMSCRIPTEN_KEEPALIVE void zb_web_open(const char* url) {
    if (running() && url && page->game.engine->native()) page->game.engine->native()->openUrl(url);
}

// Mount the stored folder and fetch its copy; write it back every two seconds when something
// changed, and when the page is hidden or left.
EM_JS(void, zb_storage_open, (), {
    var start = function(ok) {
        setTimeout(
            function() { Module.ccall('zb_web_start', null, ['number'], [ok ? 1 : 0]); }, 0);
    };
    try {
        FS.mkdir('/data');
        FS.mount(IDBFS, {}, '/data');
    } catch (e) {
        console.warn('preferences: no storage folder: ' + e);
        start(false);
        return;
    }
    var busy = false, again = false;
    var waiting = [];
    Module.zbSave = function(done) {
        if (typeof done == = 'function') waiting.push(done);
        if (busy) {
            again = true;
            return;
        }
        busy = true;
        var these = waiting;
        waiting = [];
        FS.syncfs(
            false, function(err) {
                busy = false;
                if (err) console.warn('preferences: not stored: ' + err);
                these.forEach(function(f) { f(!err); });
                if (again) {
                    again = false;
                    Module.zbSave();
                }
            });
    };
    FS.syncfs(
        true, function(err) {
            if (err) console.warn('preferences: the stored copy cannot be read: ' + err);
            setInterval(Module.zbSave, 2000);
            document.addEventListener(
                'visibilitychange', function() {
                    if (document.hidden) Module.zbSave();
                });
            window.addEventListener('pagehide', Module.zbSave);
            start(!err);
        });
});

int main() {
    zb_storage_open();
    return 0;
}
