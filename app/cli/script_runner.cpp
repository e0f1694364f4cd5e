#include "app/cli/script_runner.h"

#include "app/cli/scene_dump.h"
#include "platform/core/engine.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"

namespace zb::cli {

bool runScript(Engine& e, const std::vector<ScriptLine>& lines, double step, const RunHooks& hooks, std::string& error) {
    InputDriver in(e, step);
    const int finger = 1;
    bool touching = false;
    Vec3 last;
    for (auto& l : lines) {
        auto pick = [&](const std::string& sel, Vec3& at) {
            Object* o = selectOne(e, sel);
            if (!o) {
                error = "line " + std::to_string(l.line) + ": nothing matches '" + sel + "' in scene '" + e.sceneName() + "'";
                return false;
            }
            at = tapPoint(*o);
            return true;
        };
        Vec3 a, b;
        switch (l.kind) {
            case ScriptLine::Kind::Wait: {
                double until = e.now() + l.x;
                while (e.now() + 1e-9 < until && !e.quitRequested()) in.frame();
                break;
            }
            case ScriptLine::Kind::Tap:
                if (!pick(l.a, a)) return false;
                in.tap(a, finger);
                break;
            case ScriptLine::Kind::Click:
                if (!pick(l.a, a)) return false;
                in.click(a);
                break;
            case ScriptLine::Kind::Drag:
                if (!pick(l.a, a) || !pick(l.b, b)) return false;
                in.drag(a, b, finger);
                break;
            case ScriptLine::Kind::Touch:
                last = {static_cast<float>(l.x), static_cast<float>(l.y), 0};
                in.down(last, finger);
                in.frame();
                touching = true;
                break;
            case ScriptLine::Kind::Move:
                last = {static_cast<float>(l.x), static_cast<float>(l.y), 0};
                in.move(last, finger);
                in.frame();
                break;
            case ScriptLine::Kind::Release:
                if (touching) in.up(last, finger);
                in.frame();
                touching = false;
                break;
            case ScriptLine::Kind::Back:
                in.back();
                break;
            case ScriptLine::Kind::Shot: {
                std::string err;
                if (!hooks.shot || !hooks.shot(l.a, err)) {
                    error = "line " + std::to_string(l.line) + ": screenshot failed: " + err;
                    return false;
                }
                break;
            }
            case ScriptLine::Kind::Dump:
                if (hooks.dump) hooks.dump(dumpScene(e));
                break;
        }
        if (e.quitRequested()) break;
    }
    return true;
}

}  // namespace zb::cli
