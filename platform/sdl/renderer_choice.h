// Which SDL renderer the window asks for. A machine whose only OpenGL is a software rasteriser
// starts far faster, uses far less memory and draws faster with our own drawing on the CPU than
// with OpenGL emulated on the CPU; everywhere else the GPU renderer is used. What decides, in
// turn: ZIBBLETON_RENDERER=gpu|software, SDL's own SDL_RENDER_DRIVER, Mesa told to draw in
// software (LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER), then the OpenGL driver's own name
// (GL_RENDERER: llvmpipe, softpipe, swrast, SwiftShader... are rasterisers on the CPU). Only
// where the driver cannot be asked: no GPU device under /dev/dri means software.
#pragma once
#include <string>

namespace zb::sdl {

enum class RendererKind { Gpu, Software };

// What the choice looks at; gather() reads it from this machine.
struct RendererFacts {
    std::string override;         // ZIBBLETON_RENDERER: "gpu", "software" or empty
    std::string sdlRenderDriver;  // SDL_RENDER_DRIVER as the user set it (SDL honours it itself)
    std::string alwaysSoftware;   // LIBGL_ALWAYS_SOFTWARE
    std::string galliumDriver;    // GALLIUM_DRIVER
    bool gpuNodeKnown = false;    // whether hasGpuNode means anything on this platform (Linux desktop)
    bool hasGpuNode = false;      // a /dev/dri/renderD* or /dev/dri/card* device exists
    std::string glRenderer;       // GL_RENDERER of the OpenGL driver; empty when it was not asked or gave none
    static RendererFacts gather();
};

struct RendererChoice {
    RendererKind kind = RendererKind::Gpu;
    std::string reason;  // one line for the log
};

RendererChoice chooseRenderer(const RendererFacts& facts);
// Whether the choice waits for the OpenGL driver's name (nothing else decides it).
bool needsDriverName(const RendererFacts& facts);
// Whether a GL_RENDERER string names a rasteriser running on the CPU.
bool namesSoftwareRasteriser(const std::string& glRenderer);
// Asks the OpenGL driver its name with a hidden window (SDL's video started); empty when there
// is no OpenGL. Not on phones or in the browser.
std::string askOpenGlRenderer();

}  // namespace zb::sdl
