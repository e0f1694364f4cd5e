// SDL events to engine input: finger points scaled into the canvas (with its bars), mouse
// copies of touches dropped, every held pointer released on focus loss, back without repeats.
#include <gtest/gtest.h>

#include "platform/sdl/input_translator.h"
#include "platform/sdl/viewport.h"

namespace {

using zb::PointerEvent;
using zb::sdl::InputOutcome;
using zb::sdl::InputTranslator;
using Kind = PointerEvent::Kind;

// The position is in SDL's normalised units, where 0 to 1 spans the window, so 1.3 or -0.1 is a
// finger outside it. The touch device is the same throughout, which leaves the finger id to tell
// touches apart.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Motion and button data are separate members of the SDL_Event union, so the type decides which
// one is filled. The state argument, the mask of buttons held, only counts for motion; button
// events are always for the left button.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint32 state = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = state;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Only the scancode is filled in; keysym.sym stays zero, so these tests hold for a translator that
// goes by the physical key.
SDL_Event key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// One outcome gathers the whole list in order. What is held lives in the translator instead, so a
// later feed on the same one continues from there with a fresh outcome.
InputOutcome feed(InputTranslator& in, const std::vector<SDL_Event>& events) {
    InputOutcome out;
    for (auto& e : events) in.translate(e, out);
    return out;
}

TEST(Viewport, ClampsTheVisibleWidthByBars) {
    struct Case {
        int w, h, x, y, vw, vh;
    };
    // The bars share the leftover equally. At 3000x1000 the widest shape, 2400:1080, allows 1000 *
    // 2400 / 1080 = 2222 pixels, leaving 778, so x is 389. At 1000x1000 the narrowest, 4:3, gives
    // a height of 750 and 125 above. An empty window must give an empty canvas.
    for (auto c : std::vector<Case>{
             {1920, 1080, 0, 0, 1920, 1080},    // 1777 units: inside the range
             {1440, 1080, 0, 0, 1440, 1080},    // the narrowest without bars
             {2400, 1080, 0, 0, 2400, 1080},    // the widest without bars
             {3000, 1000, 389, 0, 2222, 1000},  // too wide: pillarbox
             {1000, 1000, 0, 125, 1000, 750},   // too tall: letterbox
             {0, 0, 0, 0, 0, 0},
         }) {
        auto v = zb::sdl::fitCanvas(c.w, c.h);
        EXPECT_EQ((std::vector<int>{v.x, v.y, v.w, v.h}), (std::vector<int>{c.x, c.y, c.vw, c.vh})) << c.w << "x" << c.h;
    }
}

TEST(InputTranslator, FingersBecomeTouchesInCanvasPixels) {
    InputTranslator in;
    in.setGeometry(500, 500, 1000, 1000);  // a high-density screen, letterboxed by 125 pixels
    // Finger 77 goes down, moves and lifts while 78 stays down; 99 lifts without ever having gone
    // down.
    auto out = feed(in, {finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 78, 0.1f, 0.2f),
                         finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f), finger(SDL_FINGERUP, 77, 1.3f, -0.1f),
                         finger(SDL_FINGERUP, 99, 0.5f, 0.5f)});
    ASSERT_EQ(out.pointers.size(), 4u) << "an Up with no Down is dropped";
    auto& down = out.pointers[0];
    EXPECT_EQ(down.kind, Kind::Down);
    // Ids are handed out from 0 in order of touch, not taken from SDL's 77 and 78.
    EXPECT_EQ(down.pointer, 0);
    EXPECT_FLOAT_EQ(down.x, 500);
    EXPECT_FLOAT_EQ(down.y, 375);  // 500 minus the bar above
    EXPECT_EQ(out.pointers[1].pointer, 1) << "a second finger gets its own id";
    EXPECT_EQ(out.pointers[2].kind, Kind::Move);
    EXPECT_FLOAT_EQ(out.pointers[2].x, 250);
    auto& up = out.pointers[3];
    EXPECT_EQ(up.kind, Kind::Up) << "lifted outside the window still ends the touch";
    EXPECT_EQ(up.pointer, 0);
    // 1.3 * 1000 pixels: the point is scaled but not clamped to the canvas.
    EXPECT_FLOAT_EQ(up.x, 1300);
    EXPECT_EQ(in.heldCount(), 1);
    // The freed id is used again.
    out = feed(in, {finger(SDL_FINGERDOWN, 80, 0.5f, 0.5f)});
    // Finger 78 still holds 1, so the newcomer gets 0, the id that 77 gave back, rather than 2.
    EXPECT_EQ(out.pointers.at(0).pointer, 0);
}

TEST(InputTranslator, TheMouseIsTheMouseAndTouchCopiesAreDropped) {
    InputTranslator in;
    // Window and pixel sizes match and the shape needs no bars, so mouse positions come through
    // unchanged.
    in.setGeometry(1920, 1080, 1920, 1080);
    auto out = feed(in, {mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID),
                         mouse(SDL_MOUSEMOTION, 10, 20, SDL_TOUCH_MOUSEID), mouse(SDL_MOUSEBUTTONDOWN, 100, 200),
                         mouse(SDL_MOUSEMOTION, 110, 210, 0, SDL_BUTTON_LMASK), mouse(SDL_MOUSEBUTTONUP, 120, 220)});
    ASSERT_EQ(out.pointers.size(), 3u);
    for (auto& p : out.pointers) EXPECT_EQ(p.pointer, zb::kMousePointer);
    EXPECT_EQ(out.pointers[0].kind, Kind::Down);
    EXPECT_FLOAT_EQ(out.pointers[0].x, 100);
    EXPECT_EQ(out.pointers[2].kind, Kind::Up);
    // A release we never saw (outside the window) shows as soon as the mouse moves without a button.
    out = feed(in, {mouse(SDL_MOUSEBUTTONDOWN, 5, 5), mouse(SDL_MOUSEMOTION, 6, 6, 0, 0)});
    // The press accounts for one event, so the single motion has to yield two, with the release
    // last.
    ASSERT_EQ(out.pointers.size(), 3u);
    EXPECT_EQ(out.pointers.back().kind, Kind::Up);
    EXPECT_EQ(in.heldCount(), 0);
}

TEST(InputTranslator, FocusLossPausesAndReleasesEverything) {
    InputTranslator in;
    in.setGeometry(800, 600, 800, 600);
    // The outcome is thrown away here; what matters is that the translator now holds one mouse
    // press and one finger.
    feed(in, {mouse(SDL_MOUSEBUTTONDOWN, 5, 5), finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    auto out = feed(in, {window(SDL_WINDOWEVENT_FOCUS_LOST)});
    // The optional separates "no change" from true and false, so an outcome that left pause unset
    // would fail here too.
    EXPECT_EQ(out.pause, std::optional<bool>(true));
    ASSERT_EQ(out.pointers.size(), 2u);
    for (auto& p : out.pointers) EXPECT_EQ(p.kind, Kind::Up);
    EXPECT_EQ(feed(in, {window(SDL_WINDOWEVENT_FOCUS_GAINED)}).pause, std::optional<bool>(false));
    // App lifecycle events carry nothing but their type. They must pause and resume by themselves,
    // without a window focus event beside them.
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_EQ(feed(in, {bg}).pause, std::optional<bool>(true));
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    EXPECT_EQ(feed(in, {bg}).pause, std::optional<bool>(false));
}

TEST(InputTranslator, BackKeysWithoutRepeatsAndF11) {
    InputTranslator in;
    auto out = feed(in, {key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, true),
                         key(SDL_KEYUP, SDL_SCANCODE_AC_BACK), key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE),
                         key(SDL_KEYUP, SDL_SCANCODE_ESCAPE), key(SDL_KEYDOWN, SDL_SCANCODE_A)});
    // True is a press and false a release. Six events give four entries, because the repeated
    // press and the A key add nothing.
    EXPECT_EQ(out.back, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(out.toggleFullscreen);
    EXPECT_TRUE(feed(in, {key(SDL_KEYDOWN, SDL_SCANCODE_F11)}).toggleFullscreen);
}

}  // namespace
