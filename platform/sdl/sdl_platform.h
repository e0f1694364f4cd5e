// The desktop (and Android) run loop: starts SDL, opens the window, attaches the native
// bridge, the web client and the sound output to an Engine, then each frame polls events,
// runs engine.frame(dt), draws the frame's DrawList and presents it, until the engine asks to
// quit or the window closes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/sdl/curl_web_client.h"
#include "platform/sdl/input_translator.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_native_bridge.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/startup_marks.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

struct PlatformOptions {
    std::string title = "Zibbleton";
    std::string windowClass;         // the window's class (X11 WM_CLASS); "" = SDL's choice
    std::string iconFile;            // picture file shown as the window's icon; "" = none
    int width = 1280, height = 720;  // window size (SDL window coordinates)
    bool fullscreen = false;
    bool sound = true;  // false: never open an audio device
    NativeOptions native;
    WebLimits web;
    long long maxFrames = 0;        // > 0: stop after this many frames (checks, demos)
    std::string screenshotFile;     // F12 saves the window here; with maxFrames, also at the end
    int pictureThreads = -1;        // picture decoding threads; -1: a few for this machine, 0: none
    StartupMarks* marks = nullptr;  // when set, start-up steps are marked in it
    // After each frame: the seconds it took (events, engine frame, drawing; not the wait for the
    // next one) and whether it was shown or held (see SdlWindow::draw).
    std::function<void(double seconds, bool shown)> afterFrame;
};

// Whether SDL's video driver of this name shows a window to someone ("offscreen" and "dummy"
// show nothing).
bool displayShows(const std::string& driver);
// Whether SDL_VIDEODRIVER (a comma-separated list) names this driver.
bool driverAskedFor(const std::string& driver);

class SdlPlatform {
public:
    SdlPlatform(Engine& engine, PlatformOptions options = {});
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Starts SDL and opens the window; false with error set when there is no display (SDL's
    // fallback drivers that show nothing count as none unless SDL_VIDEODRIVER asked for them).
    bool open(std::string& error);
    // Runs until quit. drawList makes each frame's picture after engine.frame.
    void run(const std::function<DrawList()>& drawList);
    // Runs until quit, drawing the scene (buildDrawList).
    void run();
    // Runs one frame of dt seconds: events, engine frame, drawing. False once it should stop.
    bool step(double dt, const std::function<DrawList()>& drawList);
    // Runs one frame at the display's pace: the time since the last such frame as its dt, then
    // a wait that keeps to about 60 frames a second. What run() repeats; a caller that plays a
    // script in the window steps with it. False once it should stop.
    bool pacedStep(const std::function<DrawList()>& drawList);

    SdlWindow& window() { return window_; }
    SdlAudioOutput& audio() { return audio_; }
    SdlNativeBridge& native() { return native_; }
    PictureDecoder& pictureDecoder() { return decoder_; }
    CurlWebClient& web() { return *web_; }

private:
    void handle(const InputOutcome& out);
    void updateGeometry();

    Engine& engine_;
    PlatformOptions options_;
    void mark(const char* what) {
        if (options_.marks) options_.marks->mark(what);
    }

    bool sdlStarted_ = false;
    PictureDecoder decoder_;  // before the window, whose pictures it decodes
    SdlWindow window_;
    SdlAudioOutput audio_;
    SdlNativeBridge native_;
    std::unique_ptr<CurlWebClient> web_;
    RendererChoice choice_;  // made at once: the decoder's output depends on it
    InputTranslator input_;
    bool closing_ = false;
    bool screenshotWanted_ = false;
    bool shown_ = true;  // whether the last frame was shown or held
    long long frames_ = 0;
    std::uint64_t lastCounter_ = 0;  // performance counter at the end of the last paced frame; 0 before the first
    double pacedDt_ = 1.0 / 60;
};

}  // namespace zb::sdl
