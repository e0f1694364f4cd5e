#include "platform/web/content_parts.h"

#include <emscripten.h>

namespace zb::web {

namespace {
// 1 go, 0 wait, 2 forget the request; a page without parts lets every scene in.
EM_JS(int, zb_page_scene_gate, (const char* scene), {
    if (!Module.zbSceneGate) return 1;
    try {
        return Module.zbSceneGate(UTF8ToString(scene));
    } catch (e) {
        console.warn('content: ' + e);
        return 1;
    }
});
}  // namespace

ContentParts::ContentParts(Engine& engine) : engine_(engine) {
    engine_.setSceneGate([this](const std::string& name) {
        int answer = zb_page_scene_gate(name.c_str());
        if (answer == 0) return Engine::SceneGate::Wait;
        if (answer == 2) {
            engine_.log().info("scene: '" + name + "' not started (its content did not arrive)");
            return Engine::SceneGate::Drop;
        }
        return Engine::SceneGate::Go;
    });
}

ContentParts::~ContentParts() { engine_.setSceneGate(nullptr); }

void ContentParts::arrived() {
    // Pictures and sounds looked for before they were there are looked for again.
    engine_.resources().clearCache();
}

}  // namespace zb::web
