// The game window (see sdl_window.h).
#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>

#include "platform/sdl/sdl_log.h"

namespace zb::sdl {

SdlWindow::SdlWindow(Log* log) : log_(log) {}

SdlWindow::~SdlWindow() { close(); }

void SdlWindow::close() {
    drawer_.reset();  // its textures go before the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

bool SdlWindow::open(const std::string& title, int w, int h, bool fullscreen, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        logLine(log_, LogLevel::Warning, std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!renderer_) {
        error = std::string("no renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = software_ || (info.flags & SDL_RENDERER_SOFTWARE);
        logLine(log_, LogLevel::Info, std::string("window renderer: ") + (info.name ? info.name : "?"));
    }
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, log_);
    return true;
}

bool SdlWindow::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::toggleFullscreen() {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logLine(log_, LogLevel::Warning, std::string("fullscreen switch failed: ") + SDL_GetError());
}

void SdlWindow::windowSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void SdlWindow::outputSize(int& w, int& h) const {
    w = h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) windowSize(w, h);
}

Viewport SdlWindow::viewport() const {
    int w, h;
    outputSize(w, h);
    return fitCanvas(w, h);
}

void SdlWindow::draw(const DrawList& list) {
    if (!drawer_) return;
    int w, h;
    outputSize(w, h);
    drawer_->draw(list, w, h);
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::saveFrame(const DrawList& list, const std::string& file, std::string& error) {
    if (!drawer_) { error = "no window"; return false; }
    int w, h;
    outputSize(w, h);
    drawer_->draw(list, w, h);  // the back buffer is undefined after present: draw again
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) { error = std::string("no surface: ") + SDL_GetError(); return false; }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
    else if (IMG_SavePNG(s, file.c_str()) != 0) { ok = false; error = "cannot write " + file + ": " + IMG_GetError(); }
    SDL_FreeSurface(s);
    SDL_RenderPresent(renderer_);
    return ok;
}

}  // namespace zb::sdl
