// The window's renderer guess: software only where OpenGL would be a CPU rasteriser, and the
// user's own settings win.
#include <gtest/gtest.h>

#include "platform/sdl/renderer_choice.h"

namespace {

using zb::sdl::RendererFacts;
using zb::sdl::RendererKind;

struct Case {
    const char* what;
    RendererFacts facts;
    RendererKind want;
};

RendererFacts linux(bool gpu) {
    RendererFacts f;
    f.gpuNodeKnown = true;
    f.hasGpuNode = gpu;
    return f;
}

RendererFacts with(RendererFacts f, std::string RendererFacts::*field, const char* value) {
    f.*field = value;
    return f;
}

TEST(RendererChoice, FollowsTheMachineAndTheUser) {
    const Case cases[] = {
        {"a desktop with a GPU", linux(true), RendererKind::Gpu},
        {"no GPU device at all", linux(false), RendererKind::Software},
        {"a platform without /dev/dri (phone, other systems)", RendererFacts{}, RendererKind::Gpu},
        {"Mesa told to draw in software", with(linux(true), &RendererFacts::alwaysSoftware, "1"), RendererKind::Software},
        {"LIBGL_ALWAYS_SOFTWARE=0 is not a request", with(linux(true), &RendererFacts::alwaysSoftware, "0"), RendererKind::Gpu},
        {"llvmpipe chosen by name", with(linux(true), &RendererFacts::galliumDriver, "llvmpipe"), RendererKind::Software},
        {"another Gallium driver", with(linux(true), &RendererFacts::galliumDriver, "radeonsi"), RendererKind::Gpu},
        {"our override wins over the guess", with(linux(false), &RendererFacts::override, "gpu"), RendererKind::Gpu},
        {"our override, any case", with(linux(true), &RendererFacts::override, "Software"), RendererKind::Software},
        {"SDL's own hint is honoured", with(linux(false), &RendererFacts::sdlRenderDriver, "opengl"), RendererKind::Gpu},
        {"SDL's hint for software", with(linux(true), &RendererFacts::sdlRenderDriver, "software"), RendererKind::Software},
        {"an unknown override falls back to the guess", with(linux(false), &RendererFacts::override, "fast"), RendererKind::Software},
    };
    for (const Case& c : cases) {
        auto choice = zb::sdl::chooseRenderer(c.facts);
        EXPECT_EQ(choice.kind, c.want) << c.what;
        EXPECT_FALSE(choice.reason.empty()) << c.what;
    }
}

}  // namespace
