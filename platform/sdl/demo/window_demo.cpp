// A small window for checking the backend by hand (under Xvfb too): a ball follows the mouse
// or each finger, every tap leaves a dot and plays a short tone, a label counts taps.
//   zb_sdl_demo [--frames N] [--screenshot FILE] [--offscreen FILE]
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/engine.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/ui/camera.h"

namespace {

namespace fs = std::filesystem;

// Paints a 64 x 64 disc in memory and saves it as a PNG in dir, which must already exist. The
// texture carries just the file's path and size, not the pixels.
std::shared_ptr<zb::Texture> makeBall(const fs::path& dir) {
    const int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The 0.5 measures from the pixel's middle, so the disc is symmetric: x runs from
            // -31.5 to 31.5. Divided by 32, a distance of 1 is the edge of the picture.
            float d = std::hypot(x - n / 2 + 0.5f, y - n / 2 + 0.5f) / (n / 2);
            // Alpha falls from 255 to 0 over the outer twentieth of the radius to smooth the edge:
            // d = 0.975 gives 0.025 / 0.05 * 255, about 127.
            Uint8 a = d < 0.95f ? 255 : d < 1 ? Uint8((1 - d) / 0.05f * 255) : 0;
            bool rim = d > 0.8f;
            Uint32 c = SDL_MapRGBA(s->format, 255, rim ? 200 : 255, rim ? 200 : 255, a);
            // The pitch is in bytes and may include padding, so the row is found on a byte pointer
            // before it is viewed as 32-bit pixels.
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = c;
        }
    auto t = std::make_shared<zb::Texture>();
    t->path = "demo/ball";
    t->file = (dir / "ball.png").string();
    t->width = t->height = n;
    IMG_SavePNG(s, t->file.c_str());
    SDL_FreeSurface(s);
    return t;
}

// Writes a mono 16-bit WAV file of 22050 / 5 = 4410 samples, which is the 0.2 seconds set as the
// clip's length; change both together. The stream closes on return, so the file is complete before
// the clip is used.
std::shared_ptr<zb::AudioClip> makeTone(const fs::path& dir) {
    auto clip = std::make_shared<zb::AudioClip>();
    clip->path = "demo/tone";
    clip->file = (dir / "tone.wav").string();
    const int rate = 22050, n = rate / 5;
    std::ofstream out(clip->file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers and 4410 * 2 = 8820 of
    // samples, 8856 in all.
    u32(36 + n * 2);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, sample rate, bytes per second, bytes
    // per sample frame, bits per sample. The fields must stay in this order and at these widths.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(n * 2);
    // A 660 Hz sine whose volume falls in a straight line to nearly nothing, so the tone does not
    // end in a click. The peak of 8000 stays well within 16 bits.
    for (int i = 0; i < n; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 2 * M_PI * 660 / rate) * (1.0 - double(i) / n))));
    clip->length = 0.2;
    return clip;
}

// Holds the state kept between frames. The engine is held by reference and must outlive this.
struct Demo {
    zb::Engine& engine;
    std::shared_ptr<zb::Texture> ball;
    std::shared_ptr<zb::AudioClip> tone;
    std::deque<zb::Vec3> dots;
    int taps = 0;

    void afterFrame() {
        auto cam = zb::Camera::of(engine);
        for (auto& e : engine.input().frameEvents()) {
            if (e.kind != zb::PointerEvent::Kind::Down) continue;
            ++taps;
            // The event's y is flipped against the screen height first (100 of 1080 becomes 980),
            // while the mouse and touch positions in draw() are passed on as they are. The dot is
            // stored in world units.
            dots.push_back(cam.screenToWorld({e.x, engine.screenHeight() - e.y, 0}));
            if (dots.size() > 12) dots.pop_front();
            engine.mixer().start(nullptr, tone, true, false, zb::AudioGroup::Effects, 0.8f, engine.now());
        }
    }

    zb::DrawList draw() {
        // Taps are taken in before the list is built, so a new dot and the new count show in this
        // same frame.
        afterFrame();
        zb::DrawList list;
        list.clear = {0.16f, 0.42f, 0.62f, 1};
        // Appends to the list, and later items are painted over earlier ones, so the order of the
        // calls below is the stacking order.
        auto item = [&](zb::Vec3 at, float size, zb::Color c, float rot = 0) {
            zb::DrawItem d;
            d.texture = ball;
            d.center = at;
            d.width = d.height = size;
            d.color = c;
            d.rotation = rot;
            list.items.push_back(d);
        };
        // The safe area (1440 wide) in a lighter tone, and corner balls at its edges.
        zb::DrawItem safe;
        safe.texture = ball;
        safe.width = 1440;
        safe.height = 1080;
        safe.color = {1, 1, 1, 0.08f};
        list.items.push_back(safe);
        // A ball 80 wide at 660 reaches 700, 20 short of half of 1440; at 480 it reaches 520, 20
        // short of half of 1080. A ball cut off on screen means the safe area does not fit.
        for (float x : {-660.f, 660.f})
            for (float y : {-480.f, 480.f}) item({x, y}, 80, {1, 0.85f, 0.2f, 1});
        for (auto& d : dots) item(d, 60, {1, 0.4f, 0.6f, 0.9f});
        auto cam = zb::Camera::of(engine);
        auto& in = engine.input();
        if (in.mouseHeld()) item(cam.screenToWorld(in.mousePosition()), 160, {0.5f, 1, 0.5f, 1});
        for (auto& t : in.touches()) item(cam.screenToWorld(t.screen), 160, {0.6f, 0.8f, 1, 1});
        // Has no texture, because an item with one is drawn as a picture and its text is ignored.
        zb::DrawItem label;
        label.text = "Zibbleton window check\ntaps: " + std::to_string(taps) + (engine.paused() ? "  (paused)" : "");
        label.center = {0, 380};
        label.width = 1200;
        label.height = 220;
        label.fontSize = 72;
        label.color = {1, 1, 1, 1};
        list.items.push_back(label);
        return list;
    }
};

}  // namespace

int main(int argc, char** argv) {
    zb::sdl::PlatformOptions options;
    options.title = "Zibbleton backend check";
    std::string offscreen;
    // Each option takes a value, so the loop stops before the last argument: an option given last
    // without its value is ignored, as are unknown words.
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames")) options.maxFrames = std::atoll(argv[++i]);
        else if (!std::strcmp(argv[i], "--screenshot")) options.screenshotFile = argv[++i];
        else if (!std::strcmp(argv[i], "--offscreen")) offscreen = argv[++i];
    }
    zb::TypeRegistry registry;
    zb::Engine engine(registry);
    engine.log().addSink(
        [](zb::LogLevel l, const std::string& t) { std::fprintf(stderr, "[%s] %s\n", zb::levelName(l), t.c_str()); });
    // Made before the Demo below, whose ball and tone are written into it.
    fs::path dir = fs::temp_directory_path() / "zb_sdl_demo";
    fs::create_directories(dir);
    Demo demo{engine, makeBall(dir), makeTone(dir), {}, 0};
    // Draws a single frame to a file without opening the platform window, and reports success
    // through the exit code.
    if (!offscreen.empty()) {
        std::string error;
        bool ok = zb::renderToPng(demo.draw(), 1920, 1080, offscreen, error, &engine.log());
        std::fprintf(stderr, ok ? "offscreen frame: %s\n" : "offscreen frame failed: %s\n",
                     ok ? offscreen.c_str() : error.c_str());
        return ok ? 0 : 1;
    }
    zb::sdl::SdlPlatform platform(engine, options);
    std::string error;
    if (!platform.open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    platform.run([&] { return demo.draw(); });
    std::fprintf(stderr, "taps: %d\n", demo.taps);
    return 0;
}
