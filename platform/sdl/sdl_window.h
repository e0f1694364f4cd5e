// The game window: resizable, fullscreen on request (F11), an accelerated SDL_Renderer with a
// software one when that fails, drawing a DrawList letterboxed to the canvas rule.
#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

class SdlWindow {
public:
    explicit SdlWindow(Log* log);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs SDL's video system started. False with error set when no window can be made.
    bool open(const std::string& title, int w, int h, bool fullscreen, std::string& error);
    bool isOpen() const { return window_ != nullptr; }
    // Destroys the renderer and the window (before SDL stops).
    void close();
    void toggleFullscreen();
    bool fullscreen() const;

    void windowSize(int& w, int& h) const;  // SDL window coordinates
    void outputSize(int& w, int& h) const;  // drawable pixels
    // The canvas part of the drawable, in pixels.
    Viewport viewport() const;

    // Draws the list and shows it.
    void draw(const DrawList& list);
    // Draws the list, writes it as a PNG read back from the renderer, and shows it.
    bool saveFrame(const DrawList& list, const std::string& file, std::string& error);

    SDL_Window* handle() const { return window_; }
    bool software() const { return software_; }

private:
    Log* log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListRenderer> drawer_;
    bool software_ = false;
};

}  // namespace zb::sdl
