// The SDL run loop (see sdl_platform.h).
#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "platform/sdl/window_icon.h"
#include "platform/ui/draw_list_builder.h"

namespace zb::sdl {

bool displayShows(const std::string& driver) { return driver != "offscreen" && driver != "dummy"; }

bool driverAskedFor(const std::string& driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint, or the environment variable
    if (!asked) return false;
    // A comma-separated list of names, in any case.
    std::string list(asked);
    std::size_t at = 0;
    while (at <= list.size()) {
        std::size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        std::string name = list.substr(at, end - at);
        if (name.size() == driver.size() && std::equal(name.begin(), name.end(), driver.begin(),
                                                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return true;
        at = end + 1;
    }
    return false;
}

SdlPlatform::SdlPlatform(Engine& engine, PlatformOptions options)
    : engine_(engine),
      options_(std::move(options)),
      decoder_(options_.pictureThreads < 0 ? PictureDecoder::defaultThreads() : options_.pictureThreads),
      window_(&engine.log(), &decoder_),
      audio_(&engine.log()),
      native_(&engine.log(), options_.native),
      web_(std::make_unique<CurlWebClient>(&engine.log(), options_.web)),
      choice_(chooseRenderer(RendererFacts::gather())) {
    // Drawn on the CPU, pictures are premultiplied once, as they are decoded.
    decoder_.setPremultiply(SdlWindow::drawsOnCpu(choice_.kind));
    // Every picture the engine meets starts decoding at once, in the background: the scene
    // being built, or the start scene while the window opens.
    if (decoder_.threads() > 0)
        engine_.resources().setTextureListener([this](const Texture& t) { prefetchPicture(decoder_, t); });
}

SdlPlatform::~SdlPlatform() {
    // Detach before the parts go: the engine may outlive the platform.
    engine_.resources().setTextureListener(nullptr);
    engine_.resources().setClipListener(nullptr);
    if (engine_.native() == &native_) engine_.setNative(nullptr);
    if (engine_.web() == web_.get()) engine_.setWeb(nullptr);
    engine_.mixer().setOutput(nullptr);
    native_.setScreenNeverSleeps(false);
    web_.reset();
    window_.close();
    audio_.close();
    if (sdlStarted_) SDL_Quit();
}

bool SdlPlatform::open(std::string& error) {
    // Touches stay touches and the mouse stays the mouse: no copies of one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    setWindowClass(options_.windowClass);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL does not start: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // With no display SDL falls back to a driver that shows nothing; that is only right when it
    // was asked for (checks and demos set SDL_VIDEODRIVER).
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && !displayShows(driver) && !driverAskedFor(driver)) {
        error = "no display to open a window on (SDL chose its '" + std::string(driver) +
                "' driver; set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=" + driver + " to run without one)";
        return false;
    }
    mark("video started");
    // Nothing else decided it: the OpenGL driver says whether it is a rasteriser on the CPU.
    if (RendererFacts facts = RendererFacts::gather(); needsDriverName(facts)) {
        facts.glRenderer = askOpenGlRenderer();
        choice_ = chooseRenderer(facts);
        decoder_.setPremultiply(SdlWindow::drawsOnCpu(choice_.kind));
        mark("OpenGL driver asked");
    }
    engine_.log().info("renderer: " + choice_.reason);
    if (!window_.open(options_.title, options_.width, options_.height, options_.fullscreen, error, choice_.kind))
        return false;
    mark("window and renderer");
    if (std::string iconError; !options_.iconFile.empty() && !setWindowIcon(window_.handle(), options_.iconFile, iconError))
        engine_.log().warn("window icon: " + iconError);
    native_.setWindow(window_.handle());
    engine_.setNative(&native_);
    engine_.setWeb(web_.get());
    if (options_.sound && audio_.open()) {
        engine_.mixer().setOutput(&audio_);
        // Every sound a scene names starts decoding as the scene is built.
        engine_.resources().setClipListener([this](const AudioClip& c) { audio_.prefetch(c); });
        for (auto g : {AudioGroup::Voice, AudioGroup::Effects, AudioGroup::Music})
            audio_.setGroupVolume(g, engine_.mixer().groupVolume(g));
    } else if (!options_.sound) {
        engine_.log().info("sound: off");
    }
    mark("audio device");
    updateGeometry();
    return true;
}

void SdlPlatform::updateGeometry() {
    int ww, wh, ow, oh;
    window_.windowSize(ww, wh);
    window_.outputSize(ow, oh);
    input_.setGeometry(ww, wh, ow, oh);
    const Viewport& v = input_.viewport();
    if (v.w > 0 && v.h > 0) engine_.setScreenSize(float(v.w), float(v.h));
}

void SdlPlatform::handle(const InputOutcome& out) {
    for (auto& p : out.pointers) engine_.input().queuePointer(p);
    for (bool down : out.back) engine_.input().queueBack(down);
    if (out.pause) engine_.setPaused(*out.pause);  // the engine pauses the mixer with it
    if (out.toggleFullscreen) window_.toggleFullscreen();
    if (out.resized || out.toggleFullscreen) updateGeometry();
    if (out.quit) {
        closing_ = true;
        engine_.quit();
    }
}

bool SdlPlatform::step(double dt, const std::function<DrawList()>& drawList) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F12) screenshotWanted_ = true;
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             e.window.event == SDL_WINDOWEVENT_RESTORED))
            window_.redrawWhole();
        InputOutcome out;
        input_.translate(e, out);
        handle(out);
    }
    if (closing_ || engine_.quitRequested()) return false;
    updateGeometry();
    decoder_.hold();  // a scene switched to in this frame decodes after the old one is let go
    engine_.frame(dt);
    decoder_.release();
    audio_.poll();
    native_.poll();
    DrawList list = drawList ? drawList() : DrawList{};
    ++frames_;
    if (frames_ == 1) mark("first frame stepped");
    bool last = options_.maxFrames > 0 && frames_ >= options_.maxFrames;
    if ((screenshotWanted_ || last) && !options_.screenshotFile.empty()) {
        std::string error;
        if (window_.saveFrame(list, options_.screenshotFile, error))
            engine_.log().info("screenshot: " + options_.screenshotFile);
        else engine_.log().error("screenshot failed: " + error);
        screenshotWanted_ = false;
    } else {
        shown_ = window_.draw(list);
    }
    if (frames_ == 1) mark("first frame drawn and shown");
    return !last && !engine_.quitRequested();
}

void SdlPlatform::run() {
    run([this] { return buildDrawList(engine_); });
}

bool SdlPlatform::pacedStep(const std::function<DrawList()>& drawList) {
    if (!window_.isOpen()) {
        engine_.log().error("run: the window is not open");
        return false;
    }
    const double freq = double(SDL_GetPerformanceFrequency());
    if (lastCounter_ == 0) {
        native_.setScreenNeverSleeps(true);
        lastCounter_ = SDL_GetPerformanceCounter();
    }
    Uint64 begin = SDL_GetPerformanceCounter();
    shown_ = true;
    long long before = frames_;
    bool more = step(pacedDt_, drawList);
    if (options_.afterFrame && frames_ != before)
        options_.afterFrame(double(SDL_GetPerformanceCounter() - begin) / freq, shown_);
    if (!more) return false;
    // Without vsync (software drawing) keep to about 60 frames a second; paused, idle more.
    double target = engine_.paused() ? 0.05 : 1.0 / 60;
    double spent = double(SDL_GetPerformanceCounter() - lastCounter_) / freq;
    if (spent < target) SDL_Delay(Uint32((target - spent) * 1000));
    Uint64 now = SDL_GetPerformanceCounter();
    pacedDt_ = std::clamp(double(now - lastCounter_) / freq, 0.0, 0.1);
    lastCounter_ = now;
    return true;
}

void SdlPlatform::run(const std::function<DrawList()>& drawList) {
    while (pacedStep(drawList)) {}
    native_.setScreenNeverSleeps(false);
}

}  // namespace zb::sdl
