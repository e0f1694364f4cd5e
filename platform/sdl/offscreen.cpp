// The offscreen frame (see offscreen.h).
#include "platform/sdl/offscreen.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/draw_list_renderer.h"
#ifdef ZB_CPU_DRAWING
#include "platform/sdl/cpu_compositor.h"
#endif

namespace zb {

bool renderToPng(const DrawList& list, int w, int h, const std::string& file, std::string& error) {
    return renderToPng(list, w, h, file, error, nullptr);
}

// Each failure returns early with error set, and the unique_ptrs release whatever was made by
// then. The log is only handed on to the drawer, and the shorter overload passes null for it.
bool renderToPng(const DrawList& list, int w, int h, const std::string& file, std::string& error, Log* log) {
    // Both sides may be 1 to 16384; the check comes before the surface is allocated.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        error = "bad picture size " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
#ifdef ZB_CPU_DRAWING
    // Drawn as a window without a GPU draws.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface) {
        error = std::string("no surface: ") + SDL_GetError();
        return false;
    }
    {
        // The inner block ends the drawer's life before the surface is saved and freed.
        sdl::CpuCompositor drawer(log);
        drawer.draw(list, surface.get());
    }
#else
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) {
        error = std::string("no surface: ") + SDL_GetError();
        return false;
    }
    // Declared after the surface it draws into, so it is destroyed first; the other order would
    // leave it pointing at freed pixels.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                           SDL_DestroyRenderer);
    if (!renderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    {
        sdl::DrawListRenderer drawer(renderer.get(), log);  // goes before the renderer
        drawer.draw(list, w, h);
        SDL_RenderPresent(renderer.get());  // flushes the queued drawing into the surface
    }
#endif
    // The surface holds the finished frame only from here on, and IMG_SavePNG returns 0 on
    // success.
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace zb
