// The game window (see sdl_window.h).
#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>

#include "platform/sdl/sdl_log.h"

namespace zb::sdl {

// Opens the SDL window and draws each frame's DrawList into it along one of two paths: a CPU
// compositor writing the window's own buffer, or an SDL_Renderer driven through drawer_. open()
// settles the path, and the other methods tell it by whether cpu_ or drawer_ is set. draw() may
// hold a frame, leaving the previous picture on screen; presented_ and heldInARow_ limit how long
// that lasts. close() undoes open() and leaves the pointers null, so calling it twice, as the
// destructor may, does nothing more.
SdlWindow::SdlWindow(Log* log, PictureDecoder* decoder) : log_(log), decoder_(decoder) {}

SdlWindow::~SdlWindow() { close(); }

// Goes by the build and the kind alone: open() can still fall back to an SDL renderer when the
// window's buffer has a format the compositor does not draw.
bool SdlWindow::drawsOnCpu(RendererKind kind) {
#ifdef ZB_CPU_DRAWING
    return kind == RendererKind::Software;
#else
    (void)kind;
    return false;
#endif
}

// The counts live in cpu_ and drawer_, so they end with close(); without either the answer is 0.
long long SdlWindow::pictureUploads() const {
#ifdef ZB_CPU_DRAWING
    if (cpu_) return cpu_->pictures().loaded();
#endif
    return drawer_ ? drawer_->pictures().uploads() : 0;
}

void SdlWindow::close() {
#ifdef ZB_CPU_DRAWING
    cpu_.reset();
#endif
    drawer_.reset();  // its textures go before the renderer
    // A window opened later has nothing on screen yet, so its first frame must not be held.
    presented_ = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

bool SdlWindow::open(const std::string& title, int w, int h, bool fullscreen, std::string& error, RendererKind kind) {
    // With high DPI allowed the drawable can have more pixels than the window has coordinates,
    // hence the separate windowSize() and outputSize().
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
#ifdef ZB_CPU_DRAWING
    if (kind == RendererKind::Software) {
        // The window's own buffer, drawn by the compositor; SDL's software renderer when its
        // format is not one the compositor draws.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Tested twice: the window's pixel format before a surface is asked for, then the format
        // of the surface SDL really gives.
        if (CpuCompositor::supports(SDL_GetWindowPixelFormat(window_))) {
            SDL_Surface* surface = SDL_GetWindowSurface(window_);
            if (surface && CpuCompositor::supports(surface->format->format)) {
                // From here renderer_ and drawer_ stay null, so the methods that draw or measure
                // test cpu_ first.
                cpu_ = std::make_unique<CpuCompositor>(log_, decoder_);
                software_ = true;
                logLine(log_, LogLevel::Info,
                        "window renderer: drawn on the CPU by " + std::to_string(cpu_->threads()) + " threads");
                return true;
            }
            logLine(log_, LogLevel::Warning,
                    std::string("the window's buffer is not usable: ") +
                        (surface ? SDL_GetPixelFormatName(surface->format->format) : SDL_GetError()));
        }
    }
#endif
    if (kind == RendererKind::Software) {
        // Draw straight into the window's own buffer: without this SDL first opens a hidden
        // OpenGL window only to ask who made the driver.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = renderer_ != nullptr;
        if (!renderer_)
            logLine(log_, LogLevel::Warning, std::string("no software renderer, trying the others: ") + SDL_GetError());
    }
    // Reached for the Gpu kind, and for Software when its renderer could not be made. With vsync,
    // SDL_RenderPresent can wait for the display.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        logLine(log_, LogLevel::Warning, std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!renderer_) {
        error = std::string("no renderer: ") + SDL_GetError();
        // Without this isOpen() would report true after a failed open().
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // A driver picked by the accelerated request is also marked as software when it reports
        // itself so; a flag set above is kept.
        software_ = software_ || (info.flags & SDL_RENDERER_SOFTWARE);
        logLine(log_, LogLevel::Info, std::string("window renderer: ") + (info.name ? info.name : "?"));
    }
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, log_, decoder_);
    return true;
}

// Only sets a flag, so several calls before the next frame cost one whole redraw. The compositor
// branches of draw() and saveFrame() read and clear it.
void SdlWindow::redrawWhole() { wholeNext_ = true; }

bool SdlWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP (0x1001) contains the bit of SDL_WINDOW_FULLSCREEN (0x0001).
    // The whole mask is compared because a plain non-zero test would also accept exclusive
    // fullscreen: 0x0001 & 0x1001 is 0x0001, not 0x1001.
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

// Without a renderer, or when its size cannot be read, the window's size in SDL coordinates stands
// in. With no window, or no buffer on the compositor path, the result is 0 x 0.
void SdlWindow::outputSize(int& w, int& h) const {
    w = h = 0;
#ifdef ZB_CPU_DRAWING
    if (cpu_) {
        if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
            w = s->w;
            h = s->h;
        }
        return;
    }
#endif
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) windowSize(w, h);
}

Viewport SdlWindow::viewport() const {
    int w, h;
    outputSize(w, h);
    return fitCanvas(w, h);
}

bool SdlWindow::draw(const DrawList& list) {
    // Holding needs a picture already on screen and ends after kMaxHeldFrames in a row: with
    // heldInARow_ at 30, mayHold is false for the next frame, about half a second in at 60 frames
    // a second.
    bool mayHold = presented_ && heldInARow_ < kMaxHeldFrames;
#ifdef ZB_CPU_DRAWING
    if (cpu_) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);  // made anew after a resize
        if (!surface) return false;
        if (wholeNext_) cpu_->forget();
        if (!cpu_->draw(list, surface, mayHold)) {
            // wholeNext_ stays set here, so a whole redraw that was asked for carries over to the
            // next frame that is shown.
            ++heldInARow_;
            ++heldTotal_;
            return false;
        }
        // Only what changed goes to the screen; the whole buffer after the window was uncovered.
        const std::vector<SDL_Rect>& changed = cpu_->damage();
        // Stays 0 when nothing changed: no update call is made, and the frame still counts as
        // shown.
        int failed = 0;
        if (wholeNext_) failed = SDL_UpdateWindowSurface(window_);
        else if (!changed.empty()) failed = SDL_UpdateWindowSurfaceRects(window_, changed.data(), int(changed.size()));
        if (failed != 0) logLine(log_, LogLevel::Warning, std::string("the window cannot be shown: ") + SDL_GetError());
        wholeNext_ = false;
        presented_ = true;
        heldInARow_ = 0;
        return true;
    }
#endif
    if (!drawer_) return false;
    int w, h;
    outputSize(w, h);
    if (!drawer_->draw(list, w, h, mayHold)) {
        ++heldInARow_;
        ++heldTotal_;
        return false;
    }
    // A held frame returns before this, so the picture presented last stays on screen.
    SDL_RenderPresent(renderer_);
    presented_ = true;
    heldInARow_ = 0;
    return true;
}

// When reading back or writing the file fails, the frame is still shown, and only the result and
// the error text tell of it.
bool SdlWindow::saveFrame(const DrawList& list, const std::string& file, std::string& error) {
#ifdef ZB_CPU_DRAWING
    if (cpu_) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (wholeNext_) cpu_->forget();
        if (!surface || !cpu_->draw(list, surface)) {
            error = std::string("cannot draw the window: ") + SDL_GetError();
            return false;
        }
        // The window's surface belongs to SDL and is not freed here; this converted copy is ours
        // and must be.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        bool ok = rgba != nullptr;
        if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
        else if (IMG_SavePNG(rgba, file.c_str()) != 0) {
            ok = false;
            error = "cannot write " + file + ": " + IMG_GetError();
        }
        if (rgba) SDL_FreeSurface(rgba);
        // The whole buffer goes to the screen whatever the compositor's damage list says, which
        // also settles a pending redrawWhole().
        SDL_UpdateWindowSurface(window_);
        wholeNext_ = false;
        presented_ = true;
        return ok;
    }
#endif
    if (!drawer_) {
        error = "no window";
        return false;
    }
    int w, h;
    outputSize(w, h);
    drawer_->draw(list, w, h);  // the back buffer is undefined after present: draw again (all of it)
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = std::string("no surface: ") + SDL_GetError();
        return false;
    }
    // A null rectangle reads the whole output, which fits because s was made with the size from
    // outputSize(). This has to come before SDL_RenderPresent.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
    else if (IMG_SavePNG(s, file.c_str()) != 0) {
        ok = false;
        error = "cannot write " + file + ": " + IMG_GetError();
    }
    SDL_FreeSurface(s);
    SDL_RenderPresent(renderer_);
    presented_ = true;
    return ok;
}

}  // namespace zb::sdl
