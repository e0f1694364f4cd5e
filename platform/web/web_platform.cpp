// The browser run loop (see web_platform.h).
#include "platform/web/web_platform.h"

#include <algorithm>
#include <string>

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/frame_damage.h"

// The back gesture: the page keeps one extra history entry of its own. Going back from it is
// counted here as a back key; the entry is put back unless the game quit on that key (the
// back key on the main menu), in which case the browser goes back past the page, as an app
// closes.
EM_JS(void, zb_back_install, (), {
    if (Module.zbBackInstalled) return;
    Module.zbBackInstalled = true;
    Module.zbBackCount = 0;
    try {
        if (!history.state || !history.state.zibbleton) history.pushState({zibbleton: true}, "");
        window.addEventListener(
            'popstate', function() { Module.zbBackCount++; });
    } catch (e) {
        console.warn('back gesture unavailable: ' + e);
    }
});

EM_JS(int, zb_back_take, (), {
    var n = Module.zbBackCount || 0;
    Module.zbBackCount = 0;
    return n;
});

EM_JS(void, zb_back_rearm, (int leave), {
    try {
        if (leave) history.back();
        else if (!history.state || !history.state.zibbleton) history.pushState({zibbleton: true}, "");
    } catch (e) {
        console.warn('back gesture: ' + e);
    }
});

// Opens a link the bridge allowed: a web address in a new tab that gets no hold on this page
// (its opener is cut; -1 when the browser blocked the tab), anything else (mailto:, the stores'
// schemes) as a link the browser hands to its handler without leaving the page.
EM_JS(int, zb_open_link, (const char* urlPtr), {
    var url = UTF8ToString(urlPtr);
    try {
        if (/ ^https ?: / i.test(url)) {
            var w = window.open("", "_blank");
            if (!w) return -1;
            w.opener = null;
            w.location.href = url;
            return 0;
        }
        var a = document.createElement('a');
        a.href = url;
        a.rel = 'noopener noreferrer';
        a.style.display = 'none';
        document.body.appendChild(a);
        a.click();
        a.remove();
        return 0;
    } catch (e) {
        console.warn('link not opened: ' + e);
        return -1;
    }
});

// Whether the canvas' WebGL context keeps its picture from frame to frame (the page asks for it,
// web/shell.html): only then may a frame draw just what changed.
EM_JS(int, zb_canvas_keeps_picture, (), {
    try {
        var c = GL.currentContext;
        return c && c.GLctx.getContextAttributes().preserveDrawingBuffer ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

namespace zb::web {

namespace {
void frameThunk(void* self) {
    auto* p = static_cast<WebPlatform*>(self);
    static double last = 0;
    double now = emscripten_get_now() / 1000.0;
    double dt = last > 0 ? std::clamp(now - last, 0.0, 0.1) : 1.0 / 60;
    last = now;
    p->frame(dt);
    // For the page's measurements: the time the page's own work took this frame.
    EM_ASM(
        {
            var f = window.zbFrames || (window.zbFrames = {drawn: 0, unchanged: 0, share: 0, rects: 0});
            f.work = (f.work || 0) + $0;
            f.frames = (f.frames || 0) + 1;
        },
        emscripten_get_now() - now * 1000.0);
}
}  // namespace

WebPlatform::WebPlatform(Engine& engine, WebPlatformOptions options)
    : engine_(engine),
      options_(std::move(options)),
      window_(&engine.log()),
      audio_(&engine.log()),
      native_(&engine.log(), options_.native),
      web_(&engine.log(), options_.web) {
    native_.opener = [](const std::string& url) {
        if (zb_open_link(url.c_str()) == 0) return 0;
        SDL_SetError("the browser did not open it (a blocked pop-up?)");
        return -1;
    };
}

WebPlatform::~WebPlatform() {
    emscripten_cancel_main_loop();
    if (engine_.native() == &native_) engine_.setNative(nullptr);
    if (engine_.web() == &web_) engine_.setWeb(nullptr);
    engine_.mixer().setOutput(nullptr);
    window_.close();
    audio_.close();
    if (sdlStarted_) SDL_Quit();
}

bool WebPlatform::open(std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Keys go to the page only while the canvas has them, so the browser's own keys keep working.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL does not start: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    int w = std::max(320, int(cssW)), h = std::max(240, int(cssH));
    if (!window_.open("Zibbleton", w, h, false, error)) return false;
    native_.setWindow(window_.handle());
    engine_.setNative(&native_);
    engine_.setWeb(&web_);
    if (options_.sound && audio_.open()) {
        engine_.mixer().setOutput(&audio_);
        for (auto g : {AudioGroup::Voice, AudioGroup::Effects, AudioGroup::Music})
            audio_.setGroupVolume(g, engine_.mixer().groupVolume(g));
    } else if (!options_.sound) {
        engine_.log().info("sound: off");
    }
    zb_back_install();
    updateGeometry();
    SDL_RendererInfo info{};
    if (SDL_Renderer* r = SDL_GetRenderer(window_.handle()); r && SDL_GetRendererInfo(r, &info) == 0 && info.name) {
        std::string name = info.name;
        // SDL's software renderer keeps its own surface, but lays a turned picture's pixels out by
        // the clip: there a changed frame is drawn whole.
        partial_ = name == "opengles2" && zb_canvas_keeps_picture();
        keepsPicture_ = partial_ || name == "software";
        EM_ASM(
            {
                window.zbRenderer = UTF8ToString($0) + ($1   ? ', drawing what changed'
                                                        : $2 ? ', drawing changed frames'
                                                             : '');
            },
            info.name, partial_, keepsPicture_);
    }
    engine_.log().info(std::string("window: ") + (partial_        ? "each frame draws only what changed"
                                                  : keepsPicture_ ? "a frame that changed nothing is not drawn"
                                                                  : "each frame drawn whole"));
    return true;
}

void WebPlatform::updateGeometry() {
    int ww, wh, ow, oh;
    window_.windowSize(ww, wh);
    window_.outputSize(ow, oh);
    input_.setGeometry(ww, wh, ow, oh);
    const sdl::Viewport& v = input_.viewport();
    if (v.w > 0 && v.h > 0) engine_.setScreenSize(float(v.w), float(v.h));
}

void WebPlatform::screenToPage(float sx, float sy, double& px, double& py) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    window_.windowSize(ww, wh);
    window_.outputSize(ow, oh);
    const sdl::Viewport& v = input_.viewport();
    px = ow > 0 ? (double(sx) + v.x) * ww / ow : 0;
    py = oh > 0 ? (double(sy) + v.y) * wh / oh : 0;
}

void WebPlatform::handle(const sdl::InputOutcome& out) {
    for (auto& p : out.pointers) engine_.input().queuePointer(p);
    for (bool down : out.back) engine_.input().queueBack(down);
    if (out.pause) engine_.setPaused(*out.pause);
    if (out.resized) updateGeometry();
    // A page is not closed from inside: a quit is ignored, the page stays.
}

void WebPlatform::frame(double dt) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        sdl::InputOutcome out;
        input_.translate(e, out);
        handle(out);
    }
    // A back gesture is a press and a release of the back key, one frame apart.
    bool released = false;
    if (backHeld_) {
        engine_.input().queueBack(false);
        backHeld_ = false;
        released = true;
    } else if (zb_back_take() > 0) {
        engine_.input().queueBack(true);
        backHeld_ = true;
        quitBeforeBack_ = engine_.quitRequested();
    }
    updateGeometry();
    engine_.frame(dt);
    if (afterFrame_) afterFrame_();
    if (released) zb_back_rearm(!quitBeforeBack_ && engine_.quitRequested());
    native_.poll();
    present(drawList_ ? drawList_() : DrawList{});
}

void WebPlatform::present(DrawList list) {
    sdl::DrawListRenderer* drawer = window_.drawer();
    SDL_Renderer* renderer = window_.handle() ? SDL_GetRenderer(window_.handle()) : nullptr;
    if (!keepsPicture_ || !drawer || !renderer) {
        if (window_.draw(list)) ++drawn_;
        return;
    }
    int ow = 0, oh = 0;
    window_.outputSize(ow, oh);
    FrameDamage d;
    if (!anyShown_ || incomplete_ || ow != shownW_ || oh != shownH_) d.whole = true;
    else d = frameDamage(shown_, list, sdl::fitCanvas(ow, oh), ow, oh);
    if (!partial_ && !d.none()) d = {true, {}};
    if (d.none()) {  // the canvas shows this frame already
        ++unchanged_;
        EM_ASM({
            var f = window.zbFrames || (window.zbFrames = {drawn: 0, unchanged: 0, share: 0, rects: 0});
            f.unchanged++;
        });
        return;
    }
    bool mayHold = anyShown_ && heldInARow_ < sdl::SdlWindow::kMaxHeldFrames;
    if (!drawer->draw(list, ow, oh, mayHold, d.whole ? nullptr : &d.rects)) {
        ++heldInARow_;
        return;
    }
    heldInARow_ = 0;
    // A picture still on its way was left out: the next frame is drawn whole again.
    incomplete_ = false;
    for (const DrawItem& item : list.items)
        if (item.texture && drawer->pictures().prepare(*item.texture) == sdl::PictureCache::State::Pending)
            incomplete_ = true;
    SDL_RenderPresent(renderer);
    ++drawn_;
    // For the page's measurements: frames drawn and the share of the canvas they drew.
    double share = 1;
    if (!d.whole) {
        double area = 0;
        for (const SDL_Rect& r : d.rects) area += double(r.w) * r.h;
        share = area / (double(ow) * oh);
    }
    EM_ASM(
        {
            var f = window.zbFrames || (window.zbFrames = {drawn: 0, unchanged: 0, share: 0, rects: 0});
            f.drawn++;
            f.share += $0;
            f.rects += $1;
        },
        share, int(d.whole ? 1 : d.rects.size()));
    anyShown_ = true;
    shownW_ = ow;
    shownH_ = oh;
    shown_ = std::move(list);
}

void WebPlatform::start(std::function<DrawList()> drawList) {
    drawList_ = std::move(drawList);
    emscripten_set_main_loop_arg(frameThunk, this, 0, 0);
}

}  // namespace zb::web
