// Choosing the window's renderer (see renderer_choice.h).
#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace zb::sdl {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool truthy(const std::string& v) {
    std::string s = lower(v);
    return !s.empty() && s != "0" && s != "false" && s != "no" && s != "off";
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
    for (auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) f.hasGpuNode = true;
    }
#endif
    return f;
}

RendererChoice chooseRenderer(const RendererFacts& f) {
    std::string o = lower(f.override);
    if (o == "software") return {RendererKind::Software, "ZIBBLETON_RENDERER=software"};
    if (o == "gpu") return {RendererKind::Gpu, "ZIBBLETON_RENDERER=gpu"};
    if (!f.sdlRenderDriver.empty()) {
        bool sw = lower(f.sdlRenderDriver) == "software";
        return {sw ? RendererKind::Software : RendererKind::Gpu, "SDL_RENDER_DRIVER=" + f.sdlRenderDriver};
    }
    if (truthy(f.alwaysSoftware)) return {RendererKind::Software, "LIBGL_ALWAYS_SOFTWARE is set"};
    std::string g = lower(f.galliumDriver);
    if (g == "llvmpipe" || g == "softpipe" || g == "swr")
        return {RendererKind::Software, "GALLIUM_DRIVER=" + f.galliumDriver};
    if (f.gpuNodeKnown && !f.hasGpuNode)
        return {RendererKind::Software, "no GPU device (/dev/dri): OpenGL would be emulated on the CPU"};
    return {RendererKind::Gpu, "GPU renderer"};
}

}  // namespace zb::sdl
