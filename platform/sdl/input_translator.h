// SDL events to engine input: touches as touches (normalised finger points to canvas pixels),
// the mouse as the mouse (SDL's mouse-from-touch copies are dropped), the back key (Android
// back and Escape, no repeats), F11, and the focus changes that pause the game. It makes no SDL
// calls, so tests feed it events by hand.
#pragma once
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/core/input_state.h"
#include "platform/sdl/viewport.h"

namespace zb::sdl {

struct InputOutcome {
    std::vector<PointerEvent> pointers;  // canvas pixels, origin top left of the canvas
    std::vector<bool> back;              // back key went down (true) or up (false)
    std::optional<bool> pause;           // focus or foreground lost (true) or regained (false)
    bool toggleFullscreen = false;
    bool quit = false;
    bool resized = false;
};

class InputTranslator {
public:
    // The window in SDL window coordinates and its drawable output in pixels (they differ on
    // high-density screens).
    void setGeometry(int windowW, int windowH, int outW, int outH);
    const Viewport& viewport() const { return viewport_; }

    void translate(const SDL_Event& e, InputOutcome& out);
    // An Up for every pointer still held: the window lost focus or closed.
    void releaseAll(InputOutcome& out);
    int heldCount() const;

private:
    struct Finger {
        bool used = false;
        SDL_TouchID touch = 0;
        SDL_FingerID finger = 0;
        float x = 0, y = 0;
    };
    int findFinger(SDL_TouchID t, SDL_FingerID f) const;
    int newFinger(SDL_TouchID t, SDL_FingerID f);
    void fingerPoint(const SDL_TouchFingerEvent& f, float& x, float& y) const;
    void mousePoint(int wx, int wy, float& x, float& y) const;

    int windowW_ = 1, windowH_ = 1, outW_ = 1, outH_ = 1;
    Viewport viewport_ = fitCanvas(1, 1);
    std::vector<Finger> fingers_;  // index = pointer id
    bool mouseHeld_ = false;
    float mouseX_ = 0, mouseY_ = 0;
};

}  // namespace zb::sdl
