// The game window: resizable, fullscreen on request (F11), drawing a DrawList letterboxed to the
// canvas rule with the renderer asked for (see renderer_choice.h): an accelerated SDL_Renderer,
// or, without a GPU, our own CPU compositor drawing into the window's buffer (cpu_compositor.h;
// SDL's software renderer where the buffer's format is not one it draws); the other when the
// first fails.
#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/draw_list_renderer.h"
#ifdef ZB_CPU_DRAWING
#include "platform/sdl/cpu_compositor.h"
#endif
#include "platform/sdl/renderer_choice.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

class SdlWindow {
public:
    // decoder: where pictures are decoded in the background (null: when first drawn).
    explicit SdlWindow(Log* log, PictureDecoder* decoder = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs SDL's video system started. False with error set when no window can be made.
    bool open(const std::string& title, int w, int h, bool fullscreen, std::string& error,
              RendererKind kind = RendererKind::Gpu);
    bool isOpen() const { return window_ != nullptr; }
    // Destroys the renderer and the window (before SDL stops).
    void close();
    void toggleFullscreen();
    bool fullscreen() const;

    void windowSize(int& w, int& h) const;  // SDL window coordinates
    void outputSize(int& w, int& h) const;  // drawable pixels
    // The canvas part of the drawable, in pixels.
    Viewport viewport() const;

    // Draws the list and shows it. While pictures of the list are still being decoded (a new
    // scene), the last frame stays on screen instead, for at most kMaxHeldFrames in a row; the
    // very first frame always waits for its pictures. False when the frame was held.
    // Drawn on the CPU, only what changed since the last frame is drawn and shown.
    bool draw(const DrawList& list);
    // The next frame is drawn and shown whole: the window was uncovered, resized or changed
    // by someone else.
    void redrawWhole();
    static constexpr int kMaxHeldFrames = 30;
    long long heldFrames() const { return heldTotal_; }
    DrawListRenderer* drawer() { return drawer_.get(); }
    // Pictures made ready for drawing so far (each once).
    long long pictureUploads() const;
    // Whether a window opened with this kind draws on the CPU with the compositor.
    static bool drawsOnCpu(RendererKind kind);
    // Draws the list, writes it as a PNG read back from the renderer, and shows it.
    bool saveFrame(const DrawList& list, const std::string& file, std::string& error);

    SDL_Window* handle() const { return window_; }
    bool software() const { return software_; }

private:
    Log* log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListRenderer> drawer_;
#ifdef ZB_CPU_DRAWING
    std::unique_ptr<CpuCompositor> cpu_;  // instead of renderer_ and drawer_
#endif
    bool software_ = false;
    PictureDecoder* decoder_;
    bool presented_ = false;
    bool wholeNext_ = false;
    int heldInARow_ = 0;
    long long heldTotal_ = 0;
};

}  // namespace zb::sdl
