// Which SDL renderer the window asks for. A machine whose only OpenGL is a software rasteriser
// (no GPU device node, or Mesa told to draw in software) starts far faster and uses far less
// memory with SDL's own software renderer than with OpenGL emulated on the CPU; everywhere else
// the GPU renderer is used. ZIBBLETON_RENDERER=gpu|software overrides the guess.
#pragma once
#include <string>

namespace zb::sdl {

enum class RendererKind { Gpu, Software };

// What the guess looks at; gather() reads it from this machine.
struct RendererFacts {
    std::string override;        // ZIBBLETON_RENDERER: "gpu", "software" or empty
    std::string sdlRenderDriver; // SDL_RENDER_DRIVER as the user set it (SDL honours it itself)
    std::string alwaysSoftware;  // LIBGL_ALWAYS_SOFTWARE
    std::string galliumDriver;   // GALLIUM_DRIVER
    bool gpuNodeKnown = false;   // whether hasGpuNode means anything on this platform (Linux desktop)
    bool hasGpuNode = false;     // a /dev/dri/renderD* or /dev/dri/card* device exists
    static RendererFacts gather();
};

struct RendererChoice {
    RendererKind kind = RendererKind::Gpu;
    std::string reason;  // one line for the log
};

RendererChoice chooseRenderer(const RendererFacts& facts);

}  // namespace zb::sdl
