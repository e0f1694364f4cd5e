/*
 * Turns the pointer and back-key events queued by the backend into state that holds for one frame.
 * beginFrame first drops touches that ended in the previous frame, then applies the new events in
 * order, so a lifted touch can still be read for one frame.
 */
#include "platform/core/input_state.h"

#include <algorithm>

namespace zb {

void InputState::beginFrame(float screenHeight) {
    frame_ = std::move(queued_);
    queued_.clear();
    backPressed_ = false;
    // A down and up queued together leave backHeld_ true for that frame. The release happens here,
    // before new events, so the next down counts as a press again.
    if (releaseBackNext_) {
        backHeld_ = false;
        releaseBackNext_ = false;
    }
    for (bool down : queuedBack_) {
        if (down && !backHeld_) backPressed_ = true;
        if (down) backHeld_ = true;
        else if (backPressed_) releaseBackNext_ = true;  // a press within one frame is held for it
        else backHeld_ = false;
    }
    queuedBack_.clear();
    std::erase_if(touches_, [](const Touch& t) { return t.ended; });
    for (auto& e : frame_) {
        // Flips y to a bottom-left origin: at height 800, y 100 becomes 700.
        Vec3 p{e.x, screenHeight - e.y, 0};
        if (e.pointer == kMousePointer) {
            mouse_ = p;
            if (e.kind == PointerEvent::Kind::Down) mouseHeld_ = true;
            if (e.kind == PointerEvent::Kind::Up) mouseHeld_ = false;
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.id == e.pointer; });
        if (e.kind == PointerEvent::Kind::Up) {
            if (it != touches_.end()) {
                it->screen = p;
                it->ended = true;
            }
        } else if (it != touches_.end()) {
            it->screen = p;
            it->ended = false;
        } else {
            // A Move with an unknown id also starts a touch.
            touches_.push_back({e.pointer, p, false});
        }
    }
}

void InputState::clear() {
    queued_.clear();
    frame_.clear();
    queuedBack_.clear();
    touches_.clear();
    mouseHeld_ = backHeld_ = backPressed_ = releaseBackNext_ = false;
}

}  // namespace zb
