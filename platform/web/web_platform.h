// The browser run loop: the SDL2 window on the page's canvas, the SDL sound output (started by
// the page on the first touch, as browsers ask), the native bridge opening links, downloads
// through fetch, the browser's back gesture as the back key. The browser calls frame() once per
// animation frame; there is no loop of our own.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/sdl/input_translator.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_native_bridge.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/draw_list.h"
#include "platform/web/fetch_web_client.h"

namespace zb::web {

struct WebPlatformOptions {
    bool sound = true;
    sdl::NativeOptions native;
    WebLimits web;
};

class WebPlatform {
public:
    WebPlatform(Engine& engine, WebPlatformOptions options = {});
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // Starts SDL on the canvas; false with error set when it cannot.
    bool open(std::string& error);
    // Hands the frames to the browser: from now on it calls frame() each animation frame.
    void start(std::function<DrawList()> drawList);
    // One frame of dt seconds: events, back gestures, engine frame, drawing.
    void frame(double dt);

    // Called after each engine frame, before drawing (the content parts look at the touches).
    void setAfterFrame(std::function<void()> f) { afterFrame_ = std::move(f); }

    // Where an engine screen point (pixels from the canvas' top left, as InputDriver gives
    // them) is on the page, in CSS pixels from the canvas' top left.
    void screenToPage(float sx, float sy, double& px, double& py) const;

    sdl::SdlWindow& window() { return window_; }
    FetchWebClient& webClient() { return web_; }

    // Frames drawn, and frames that changed nothing and were not drawn at all.
    long long framesDrawn() const { return drawn_; }
    long long framesUnchanged() const { return unchanged_; }

private:
    void handle(const sdl::InputOutcome& out);
    void updateGeometry();
    // Draws what changed since the last frame shown, where the canvas keeps its picture between
    // frames; the whole frame otherwise.
    void present(DrawList list);

    Engine& engine_;
    WebPlatformOptions options_;
    bool sdlStarted_ = false;
    sdl::SdlWindow window_;
    sdl::SdlAudioOutput audio_;
    sdl::SdlNativeBridge native_;
    FetchWebClient web_;
    sdl::InputTranslator input_;
    std::function<DrawList()> drawList_;
    std::function<void()> afterFrame_;
    bool backHeld_ = false;
    bool quitBeforeBack_ = false;
    bool keepsPicture_ = false;  // the canvas holds the last frame (a surface, or WebGL told to preserve it)
    bool partial_ = false;       // and a frame may draw only the rectangles that changed (WebGL)
    DrawList shown_;             // the last frame drawn
    bool anyShown_ = false, incomplete_ = false;
    int shownW_ = 0, shownH_ = 0, heldInARow_ = 0;
    long long drawn_ = 0, unchanged_ = 0;
};

}  // namespace zb::web
