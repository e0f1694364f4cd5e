// The input the backend reports: touches and the mouse in screen pixels, and the back key.
// Backends queue raw events; the engine applies them at the start of each frame.
#pragma once
#include <vector>

#include "platform/core/vec.h"

namespace zb {

constexpr int kMousePointer = -1;

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int pointer = kMousePointer;  // finger id, or kMousePointer
    float x = 0, y = 0;           // screen pixels, origin top left
};

struct Touch {
    int id = 0;
    Vec3 screen;         // pixels, origin bottom left (as the camera conversion expects)
    bool ended = false;  // lifted in this frame; still counted until the next frame
};

class InputState {
public:
    // Backend side.
    void queuePointer(const PointerEvent& e) { queued_.push_back(e); }
    void queueBack(bool down) { queuedBack_.push_back(down); }

    // Game side.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& touches() const { return touches_; }
    Vec3 mousePosition() const { return mouse_; }
    bool mouseHeld() const { return mouseHeld_; }
    bool backHeld() const { return backHeld_; }        // down in this frame
    bool backPressed() const { return backPressed_; }  // went down in this frame
    const std::vector<PointerEvent>& frameEvents() const { return frame_; }

    // Engine side: move the queued events into this frame's state.
    void beginFrame(float screenHeight);
    void clear();

private:
    std::vector<PointerEvent> queued_, frame_;
    std::vector<bool> queuedBack_;
    std::vector<Touch> touches_;
    Vec3 mouse_;
    bool mouseHeld_ = false;
    bool backHeld_ = false;
    bool backPressed_ = false;
    bool releaseBackNext_ = false;
};

}  // namespace zb
