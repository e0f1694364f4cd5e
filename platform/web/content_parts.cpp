#include "platform/web/content_parts.h"

#include <string>

#include <emscripten.h>

#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/hit_test.h"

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
// A button's argument: the page fetches the part of that name, if there is one not yet here.
EM_JS(void, zb_page_touched_arg, (const char* arg), {
    if (Module.zbTouchedArg) Module.zbTouchedArg(UTF8ToString(arg));
});
// 1 when the language's texts and voices are in the page's files (or it has no part of its
// own), else 0: the page fetches its part and holds the next scene meanwhile.
EM_JS(int, zb_page_language_gate, (const char* code), {
    if (!Module.zbLanguageGate) return 1;
    try {
        return Module.zbLanguageGate(UTF8ToString(code));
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
    engine_.setLanguageGate([](const std::string& code) { return zb_page_language_gate(code.c_str()) != 0; });
}

ContentParts::~ContentParts() {
    engine_.setSceneGate(nullptr);
    engine_.setLanguageGate(nullptr);
}

void ContentParts::arrived() {
    // Pictures and sounds looked for before they were there are looked for again.
    engine_.resources().clearCache();
    // A language held for its part is put in force once that part is in.
    engine_.languageArrived();
}

void ContentParts::lookAtTouches() {
    const Camera cam = Camera::of(engine_);
    for (const PointerEvent& ev : engine_.input().frameEvents()) {
        if (ev.kind != PointerEvent::Kind::Down) continue;
        Object* o = hitTest(engine_, {cam.screenToWorld({ev.x, engine_.screenHeight() - ev.y, 0})});
        auto* button = o ? o->get<Button>() : nullptr;
        if (!button) continue;
        for (const ButtonBinding& b : button->bindings)
            if (auto* arg = std::get_if<std::string>(&b.arg.value)) zb_page_touched_arg(arg->c_str());
    }
}

}  // namespace zb::web
