// Choosing the window's renderer (see renderer_choice.h).
#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__) && !defined(__IPHONEOS__)
#include <SDL_opengl.h>
#endif

namespace zb::sdl {

namespace {

// Picks the software or the GPU renderer from environment variables, device nodes and the OpenGL
// driver's name, with the reason as text. gather collects all but the driver's name;
// needsDriverName tells whether that name could still matter, and askOpenGlRenderer finds it out.
// chooseRenderer goes through the same early rules as needsDriverName before it looks at the name,
// so the two agree.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Unset, empty, 0, false, no and off in any case mean off; anything else, such as 2, means on.
bool truthy(const std::string& v) {
    std::string s = lower(v);
    return !s.empty() && s != "0" && s != "false" && s != "no" && s != "off";
}

// Settled by the user or by Mesa's own settings, before any driver is asked.
bool settledBeforeAsking(const RendererFacts& f, RendererChoice& out) {
    // The first rule that matches wins, so the order is the precedence. An override other than
    // software or gpu is passed over and the later rules decide.
    std::string o = lower(f.override);
    if (o == "software") return out = {RendererKind::Software, "ZIBBLETON_RENDERER=software"}, true;
    if (o == "gpu") return out = {RendererKind::Gpu, "ZIBBLETON_RENDERER=gpu"}, true;
    if (!f.sdlRenderDriver.empty()) {
        bool sw = lower(f.sdlRenderDriver) == "software";
        return out = {sw ? RendererKind::Software : RendererKind::Gpu, "SDL_RENDER_DRIVER=" + f.sdlRenderDriver}, true;
    }
    if (truthy(f.alwaysSoftware)) return out = {RendererKind::Software, "LIBGL_ALWAYS_SOFTWARE is set"}, true;
    std::string g = lower(f.galliumDriver);
    if (g == "llvmpipe" || g == "softpipe" || g == "swr")
        return out = {RendererKind::Software, "GALLIUM_DRIVER=" + f.galliumDriver}, true;
    // Missing device nodes count only where they were looked for; elsewhere gpuNodeKnown stays
    // false and this rule is skipped.
    if (f.gpuNodeKnown && !f.hasGpuNode)
        return out = {RendererKind::Software, "no GPU device (/dev/dri): OpenGL would be emulated on the CPU"}, true;
    return false;
}

}  // namespace

RendererFacts RendererFacts::gather() {
    RendererFacts f;
    f.override = env("ZIBBLETON_RENDERER");
    f.sdlRenderDriver = env("SDL_RENDER_DRIVER");
    f.alwaysSoftware = env("LIBGL_ALWAYS_SOFTWARE");
    f.galliumDriver = env("GALLIUM_DRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
    f.gpuNodeKnown = true;
    std::error_code ec;
    // With the error code a missing folder gives an empty loop instead of an exception, and
    // hasGpuNode stays false.
    for (auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) f.hasGpuNode = true;
    }
#endif
    return f;
}

bool namesSoftwareRasteriser(const std::string& glRenderer) {
    std::string n = lower(glRenderer);
    // Matched anywhere in the lowercased name, as drivers add versions and other details around
    // it.
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe",
                            "gdi generic", "microsoft basic render", "apple software renderer", "swr ("})
        if (n.find(cpu) != std::string::npos) return true;
    return false;
}

bool needsDriverName(const RendererFacts& f) {
    RendererChoice settled;
    return !settledBeforeAsking(f, settled) && f.glRenderer.empty();
}

// An empty driver name, whether never asked for or not found, ends in the GPU renderer.
RendererChoice chooseRenderer(const RendererFacts& f) {
    RendererChoice settled;
    if (settledBeforeAsking(f, settled)) return settled;
    if (!f.glRenderer.empty()) {
        if (namesSoftwareRasteriser(f.glRenderer))
            return {RendererKind::Software, "OpenGL is a rasteriser on the CPU (" + f.glRenderer + ")"};
        return {RendererKind::Gpu, "GPU renderer (" + f.glRenderer + ")"};
    }
    return {RendererKind::Gpu, "GPU renderer"};
}

std::string askOpenGlRenderer() {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__) || defined(__IPHONEOS__)
    return "";
#else
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const GLubyte*(APIENTRY*)(GLenum);
        // Looked up at run time, so this code needs no link to an OpenGL library. The name is
        // copied while the context still exists, as the driver owns the text.
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const GLubyte* s = get(GL_RENDERER)) name = reinterpret_cast<const char*>(s);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);  // and with it SDL's hold on the OpenGL library
    return name;
#endif
}

}  // namespace zb::sdl
