// The page's content comes in parts (the start, the shell, the rotation, each pack), fetched
// by the page when first needed. Before a scene replaces the current one the engine asks the
// page whether that scene's parts are in; while one is on its way the request is held (the page
// shows its bar and, if it fails, a way to try again or to stay). When a part has arrived the
// resource cache forgets what it found missing before.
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

private:
    Engine& engine_;
};

}  // namespace zb::web
