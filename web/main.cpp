// zibbleton in a browser: the packed content is in the page's file system (/content for scenes
// and templates, /assets for pictures and sounds), the preference file in /data, kept in the
// browser's storage (IndexedDB) across reloads. main() mounts /data and asks for its stored
// copy; the game starts when that has arrived.
#include <cstdio>
#include <memory>

#include <emscripten.h>

#include "app/cli/game_setup.h"
#include "app/cli/options.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/web/web_platform.h"

using namespace zb;

namespace {
constexpr const char* kDataDir = "/data";

struct Page {
    cli::Game game;
    std::unique_ptr<web::WebPlatform> platform;
};
Page* page = nullptr;  // lives as long as the page
}  // namespace

// The stored preferences are back (or there were none): build the game and hand the frames to
// the browser. Called once, by the script in main().
extern "C" EMSCRIPTEN_KEEPALIVE void zb_web_start(int storageOk) {
    if (page) return;
    page = new Page();
    cli::Options o;
    o.contentDir = "/content";
    o.assetsDir = "/assets";
    page->game = cli::makeGame(o, kDataDir);
    Engine& e = *page->game.engine;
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
    std::string err;
    if (!page->platform->open(err)) {
        e.log().error("cannot start on this page: " + err);
        EM_ASM({ if (Module.zbFailed) Module.zbFailed(UTF8ToString($0)); }, err.c_str());
        return;
    }
    if (!e.loadSceneNow("FirstScene")) {
        e.log().error("cannot start scene 'FirstScene'");
        EM_ASM({ if (Module.zbFailed) Module.zbFailed('the first scene does not load'); });
        return;
    }
    EM_ASM({ if (Module.zbStarted) Module.zbStarted(); });
    page->platform->start([] { return buildDrawList(*page->game.engine); });
}

// The current scene's name, for the page's test.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zb_web_scene() {
    static std::string name;
    name = page && page->game.engine ? page->game.engine->sceneName() : "";
    return name.c_str();
}

// Mount the stored folder and fetch its copy; write it back every two seconds when something
// changed, and when the page is hidden or left.
EM_JS(void, zb_storage_open, (), {
        var start = function(ok) { setTimeout(function() { Module.ccall('zb_web_start', null, ['number'], [ok ? 1 : 0]); }, 0); };
        try {
            FS.mkdir('/data');
            FS.mount(IDBFS, {}, '/data');
        } catch (e) {
            console.warn('preferences: no storage folder: ' + e);
            start(false);
            return;
        }
        var busy = false, again = false;
        Module.zbSave = function() {
            if (busy) { again = true; return; }
            busy = true;
            FS.syncfs(false, function(err) {
                busy = false;
                if (err) console.warn('preferences: not stored: ' + err);
                if (again) { again = false; Module.zbSave(); }
            });
        };
        FS.syncfs(true, function(err) {
            if (err) console.warn('preferences: the stored copy cannot be read: ' + err);
            setInterval(Module.zbSave, 2000);
            document.addEventListener('visibilitychange', function() { if (document.hidden) Module.zbSave(); });
            window.addEventListener('pagehide', Module.zbSave);
            start(!err);
        });
    });

int main() {
    zb_storage_open();
    return 0;
}
