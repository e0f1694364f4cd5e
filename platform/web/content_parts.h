// The page's content comes in parts (the start, the shell, the rotation, each pack), fetched
// by the page when first needed. Before a scene replaces the current one the engine asks the
// page whether that scene's parts are in; while one is on its way the request is held (the page
// shows its bar and, if it fails, a way to try again or to stay). When a part has arrived the
// resource cache forgets what it found missing before. A finger going down on a button whose
// binding names a part by its argument (a pack's tile) starts that part's download at once, so
// it is on its way while the button does what it does first (the pack's name said). A language
// other than English is put in force only once its part is in (held meanwhile, and the next
// scene with it).
#pragma once
#include "platform/core/engine.h"

namespace zb::web {

class ContentParts {
public:
    explicit ContentParts(Engine& engine);
    ~ContentParts();
    ContentParts(const ContentParts&) = delete;
    ContentParts& operator=(const ContentParts&) = delete;

    // A part has been unpacked into the page's files.
    void arrived();
    // After each frame: the buttons this frame's touches went down on.
    void lookAtTouches();

private:
    Engine& engine_;
};

}  // namespace zb::web
