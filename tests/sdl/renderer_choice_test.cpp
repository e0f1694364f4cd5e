// The window's renderer choice: software only where OpenGL would be a rasteriser on the CPU, by
// the driver's own name where nothing else decides, and the user's own settings win.
#include <gtest/gtest.h>

#include "platform/sdl/renderer_choice.h"

namespace {

using zb::sdl::RendererFacts;
using zb::sdl::RendererKind;

// Checks how chooseRenderer turns facts about the machine and the user's settings into Gpu or
// Software, and when needsDriverName wants OpenGL's renderer name first. The facts are plain data
// built by linux() and with(), so no window, driver or environment variable is involved and every
// machine can be played on any other. The table also fixes the order of precedence: a recognised
// override beats both the driver's name and a missing GPU device, and SDL's own hint beats a
// missing device too.
struct Case {
    const char* what;
    RendererFacts facts;
    RendererKind want;
};

// Marks the device files as looked for, with the answer in gpu. A plain RendererFacts{} leaves
// gpuNodeKnown unset, which the table treats differently: a missing node means Software only when
// it is known to be missing.
RendererFacts linux(bool gpu) {
    RendererFacts f;
    f.gpuNodeKnown = true;
    f.hasGpuNode = gpu;
    return f;
}

// Sets the one string field named by the member pointer. The facts come and go by value, so calls
// can be nested to set several fields, as with a driver name and an override together, and no case
// affects another.
RendererFacts with(RendererFacts f, std::string RendererFacts::*field, const char* value) {
    f.*field = value;
    return f;
}

TEST(RendererChoice, FollowsTheMachineAndTheUser) {
    const Case cases[] = {
        {"a desktop with a GPU, the driver not asked (it could not be)", linux(true), RendererKind::Gpu},
        {"a render node, but OpenGL is llvmpipe",
         with(linux(true), &RendererFacts::glRenderer, "llvmpipe (LLVM 15.0.6, 256 bits)"), RendererKind::Software},
        {"softpipe", with(linux(true), &RendererFacts::glRenderer, "softpipe"), RendererKind::Software},
        {"Mesa's classic swrast", with(linux(true), &RendererFacts::glRenderer, "Software Rasterizer"),
         RendererKind::Software},
        {"SwiftShader (another system, no device files)",
         with(RendererFacts{}, &RendererFacts::glRenderer, "Google SwiftShader"), RendererKind::Software},
        {"Windows without a driver", with(RendererFacts{}, &RendererFacts::glRenderer, "GDI Generic"),
         RendererKind::Software},
        {"a real GPU by name", with(linux(true), &RendererFacts::glRenderer, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"),
         RendererKind::Gpu},
        {"a virtual GPU by name", with(linux(true), &RendererFacts::glRenderer, "virgl (AMD Radeon RX 6600)"),
         RendererKind::Gpu},
        {"our override wins over the driver's name",
         with(with(linux(true), &RendererFacts::glRenderer, "llvmpipe (LLVM 15.0.6, 256 bits)"), &RendererFacts::override,
              "gpu"),
         RendererKind::Gpu},
        {"no GPU device at all", linux(false), RendererKind::Software},
        {"a platform without /dev/dri (phone, other systems)", RendererFacts{}, RendererKind::Gpu},
        {"Mesa told to draw in software", with(linux(true), &RendererFacts::alwaysSoftware, "1"), RendererKind::Software},
        {"LIBGL_ALWAYS_SOFTWARE=0 is not a request", with(linux(true), &RendererFacts::alwaysSoftware, "0"),
         RendererKind::Gpu},
        {"llvmpipe chosen by name", with(linux(true), &RendererFacts::galliumDriver, "llvmpipe"), RendererKind::Software},
        {"another Gallium driver", with(linux(true), &RendererFacts::galliumDriver, "radeonsi"), RendererKind::Gpu},
        {"our override wins over the guess", with(linux(false), &RendererFacts::override, "gpu"), RendererKind::Gpu},
        {"our override, any case", with(linux(true), &RendererFacts::override, "Software"), RendererKind::Software},
        {"SDL's own hint is honoured", with(linux(false), &RendererFacts::sdlRenderDriver, "opengl"), RendererKind::Gpu},
        {"SDL's hint for software", with(linux(true), &RendererFacts::sdlRenderDriver, "software"), RendererKind::Software},
        {"an unknown override falls back to the guess", with(linux(false), &RendererFacts::override, "fast"),
         RendererKind::Software},
    };
    // The reason is checked too: each choice has to explain itself, whichever rule made it.
    for (const Case& c : cases) {
        auto choice = zb::sdl::chooseRenderer(c.facts);
        EXPECT_EQ(choice.kind, c.want) << c.what;
        EXPECT_FALSE(choice.reason.empty()) << c.what;
    }
}

TEST(RendererChoice, TheDriverIsAskedOnlyWhereNothingElseDecides) {
    EXPECT_TRUE(zb::sdl::needsDriverName(linux(true)));
    EXPECT_TRUE(zb::sdl::needsDriverName(RendererFacts{})) << "other systems: asked too";
    // A name already filled in ends the question, so the driver is not asked twice.
    EXPECT_FALSE(zb::sdl::needsDriverName(with(linux(true), &RendererFacts::glRenderer, "llvmpipe"))) << "asked already";
    EXPECT_FALSE(zb::sdl::needsDriverName(linux(false))) << "no GPU device: OpenGL can only be emulated";
    // Here and in the next line the user's setting settles the choice before the driver matters,
    // even with a GPU device present.
    EXPECT_FALSE(zb::sdl::needsDriverName(with(linux(true), &RendererFacts::override, "software")));
    EXPECT_FALSE(zb::sdl::needsDriverName(with(linux(true), &RendererFacts::alwaysSoftware, "1")));
}

}  // namespace
