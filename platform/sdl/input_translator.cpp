// Translating SDL events (see input_translator.h).
#include "platform/sdl/input_translator.h"

namespace zb::sdl {

using Kind = PointerEvent::Kind;

// A size of zero or less is replaced, the window's by 1 so that mousePoint() can divide by it, the
// output's by the window's, which therefore has to be settled first. Points already stored for
// held pointers are not mapped again; later events use the new viewport.
void InputTranslator::setGeometry(int windowW, int windowH, int outW, int outH) {
    windowW_ = windowW > 0 ? windowW : 1;
    windowH_ = windowH > 0 ? windowH : 1;
    outW_ = outW > 0 ? outW : windowW_;
    outH_ = outH > 0 ? outH : windowH_;
    viewport_ = fitCanvas(outW_, outH_);
}

// Only slots in use can match, because a released slot keeps its old ids until newFinger()
// overwrites it. Both ids are compared, as two touch devices may number their fingers alike.
int InputTranslator::findFinger(SDL_TouchID t, SDL_FingerID f) const {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].used && fingers_[i].touch == t && fingers_[i].finger == f) return int(i);
    return -1;
}

// Takes the lowest free slot, so a pointer id returns after its Up: with 0 and 1 down and 0
// lifted, the next touch is 0 again. Slots are not erased, since that would shift the ids of
// fingers still held.
int InputTranslator::newFinger(SDL_TouchID t, SDL_FingerID f) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (!fingers_[i].used) {
            fingers_[i] = {true, t, f};
            return int(i);
        }
    fingers_.push_back({true, t, f});
    return int(fingers_.size() - 1);
}

int InputTranslator::heldCount() const {
    int n = mouseHeld_ ? 1 : 0;
    for (auto& f : fingers_) n += f.used ? 1 : 0;
    return n;
}

void InputTranslator::fingerPoint(const SDL_TouchFingerEvent& f, float& x, float& y) const {
    // Normalised to the window (and beyond it when the finger left the window).
    toViewport(viewport_, f.x * float(outW_), f.y * float(outH_), x, y);
}

void InputTranslator::mousePoint(int wx, int wy, float& x, float& y) const {
    // Window coordinates become output pixels first: in a window 800 wide with an output 1600
    // wide, x 100 becomes 200.
    toViewport(viewport_, float(wx) * float(outW_) / float(windowW_), float(wy) * float(outH_) / float(windowH_), x, y);
}

// Adds to out and leaves alone what the event says nothing about, so one outcome can gather
// several events: pointer and back entries keep their order, pause and the flags keep the last
// value set.
void InputTranslator::translate(const SDL_Event& e, InputOutcome& out) {
    switch (e.type) {
        case SDL_FINGERDOWN: {
            int id = findFinger(e.tfinger.touchId, e.tfinger.fingerId);
            if (id < 0) id = newFinger(e.tfinger.touchId, e.tfinger.fingerId);
            auto& f = fingers_[size_t(id)];
            // The point is kept in the slot as well, so that releaseAll() can send an Up where the
            // finger was last seen.
            fingerPoint(e.tfinger, f.x, f.y);
            out.pointers.push_back({Kind::Down, id, f.x, f.y});
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = findFinger(e.tfinger.touchId, e.tfinger.fingerId);
            if (id < 0) break;  // its Down went elsewhere
            auto& f = fingers_[size_t(id)];
            fingerPoint(e.tfinger, f.x, f.y);
            bool up = e.type == SDL_FINGERUP;
            out.pointers.push_back({up ? Kind::Up : Kind::Move, id, f.x, f.y});
            if (up) f.used = false;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            // While the button counts as held a further press is dropped, which keeps one Down for
            // one Up.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseHeld_) break;
            mousePoint(e.button.x, e.button.y, mouseX_, mouseY_);
            mouseHeld_ = true;
            out.pointers.push_back({Kind::Down, kMousePointer, mouseX_, mouseY_});
            break;
        case SDL_MOUSEBUTTONUP:
            // When releaseAll() or the motion case has already sent the Up, mouseHeld_ is false
            // and the late release is not reported twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
            mousePoint(e.button.x, e.button.y, mouseX_, mouseY_);
            mouseHeld_ = false;
            out.pointers.push_back({Kind::Up, kMousePointer, mouseX_, mouseY_});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mousePoint(e.motion.x, e.motion.y, mouseX_, mouseY_);
            // Sent with or without a button held, so a Move of the mouse need not follow a Down.
            out.pointers.push_back({Kind::Move, kMousePointer, mouseX_, mouseY_});
            if (mouseHeld_ && !(e.motion.state & SDL_BUTTON_LMASK)) {
                // The release happened where we could not see it.
                mouseHeld_ = false;
                out.pointers.push_back({Kind::Up, kMousePointer, mouseX_, mouseY_});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;
            bool down = e.type == SDL_KEYDOWN;
            auto sc = e.key.keysym.scancode;
            if (sc == SDL_SCANCODE_AC_BACK || sc == SDL_SCANCODE_ESCAPE) out.back.push_back(down);
            else if (sc == SDL_SCANCODE_F11 && down) out.toggleFullscreen = true;
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.pause = true;
                    // Losing focus and going to the background may both be reported; the second
                    // call finds nothing held and adds nothing.
                    releaseAll(out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.pause = false; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: out.resized = true; break;
                case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            out.pause = true;
            releaseAll(out);
            break;
        case SDL_APP_DIDENTERFOREGROUND: out.pause = false; break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.quit = true;
            releaseAll(out);
            break;
        default: break;
    }
}

// Each pointer is marked free as its Up is queued at its last known point. Motion or release
// events that still arrive for those fingers then find no slot and are ignored.
void InputTranslator::releaseAll(InputOutcome& out) {
    if (mouseHeld_) {
        mouseHeld_ = false;
        out.pointers.push_back({Kind::Up, kMousePointer, mouseX_, mouseY_});
    }
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i].used) continue;
        fingers_[i].used = false;
        out.pointers.push_back({Kind::Up, int(i), fingers_[i].x, fingers_[i].y});
    }
}

}  // namespace zb::sdl
