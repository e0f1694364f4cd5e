/*
 * Carries out the script lines in order, turning each into input on an InputDriver and running
 * frames as it goes. Selectors are resolved when their line is reached, so a line can name an
 * object that an earlier one brought into being. A failed line ends the run with false and a
 * message, while a quit or a closed window ends it early with true.
 */
#include "app/cli/script_runner.h"

#include <map>

#include "app/cli/scene_dump.h"
#include "platform/core/engine.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"

namespace zb::cli {

bool runScript(Engine& e, const std::vector<ScriptLine>& lines, double step, const RunHooks& hooks, std::string& error) {
    InputDriver in = hooks.frame ? InputDriver(e, hooks.frame) : InputDriver(e, step);
    auto over = [&] { return e.quitRequested() || (hooks.stopped && hooks.stopped()); };
    const int finger = 1;      // taps and drags
    // A finger is lifted at the place stored here, so touch and move lines have to keep it
    // current.
    std::map<int, Vec3> held;  // fingers down from touch lines, at their last place
    for (auto& l : lines) {
        auto pick = [&](const std::string& sel, Vec3& at) {
            Object* o = selectOne(e, sel);
            if (!o) {
                error =
                    "line " + std::to_string(l.line) + ": nothing matches '" + sel + "' in scene '" + e.sceneName() + "'";
                return false;
            }
            at = tapPoint(*o);
            return true;
        };
        Vec3 a, b;
        switch (l.kind) {
            case ScriptLine::Kind::Wait: {
                // The small tolerance in the loop absorbs rounding: eight steps of 0.1 add up to
                // 0.7999999999999999, which without it would cost a wait of 0.8 a ninth frame. A
                // wait of 0 runs no frame.
                double until = e.now() + l.x;
                while (e.now() + 1e-9 < until && !over()) in.frame();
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
                // Both ends are found before the finger goes down, so a missing second object
                // leaves no half-made drag.
                if (!pick(l.a, a) || !pick(l.b, b)) return false;
                in.drag(a, b, finger);
                break;
            case ScriptLine::Kind::Touch: {
                Vec3 at{static_cast<float>(l.x), static_cast<float>(l.y), 0};
                if (held.count(l.finger)) in.up(held[l.finger], l.finger);  // a finger is down once
                held[l.finger] = at;
                in.down(at, l.finger);
                in.frame();
                break;
            }
            case ScriptLine::Kind::Move: {
                Vec3 at{static_cast<float>(l.x), static_cast<float>(l.y), 0};
                // A move of a finger that is not down is still sent but not recorded, so nothing
                // is lifted for it at the end.
                if (held.count(l.finger)) held[l.finger] = at;
                in.move(at, l.finger);
                in.frame();
                break;
            }
            case ScriptLine::Kind::Release:
                // Releasing a finger that is not down is no error; the line then just runs a
                // frame.
                if (auto it = held.find(l.finger); it != held.end()) {
                    in.up(it->second, l.finger);
                    held.erase(it);
                }
                in.frame();
                break;
            case ScriptLine::Kind::Back: in.back(); break;
            case ScriptLine::Kind::Shot: {
                std::string err;
                // Without a shot hook the line fails, unlike a dump, which is silently passed over
                // when nobody receives it.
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
        // Leaves the loop instead of returning, so fingers still down are lifted below.
        if (over()) break;
    }
    // A script that ends with fingers down lifts them, so no item is left held.
    for (auto& [f, at] : held) in.up(at, f);
    if (!held.empty()) in.frame();
    return true;
}

}  // namespace zb::cli
