/*
 * Forwards what a component asks for to the engine its object belongs to: named calls go to the
 * scheduler, routines and destruction to the engine itself. Only the enabled flag changes here.
 * Most methods need an object to be attached; typeName, setEnabled and running also cope without
 * one.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"

namespace zb {

Engine& Component::engine() const { return object_->engine(); }

const std::string& Component::typeName() const {
    static const std::string unknown = "?";
    return type_ ? type_->name : unknown;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored, so the hook sees the new state; setting the same value twice
    // tells nobody.
    if (object_) engine().enabledChanged(this, on);
}

bool Component::running() const { return alive() && enabled_ && object_ && object_->alive() && object_->isActiveInTree(); }

bool Component::callLater(const std::string& op, float delay) {
    if (!type_ || !type_->op(op)) {
        engine().log().error("delayed call: '" + typeName() + "' on '" + object_->path() + "' has no operation '" + op +
                             "'");
        return false;
    }
    engine().scheduler().add(this, op, engine().now() + delay, -1);
    return true;
}

bool Component::callRepeating(const std::string& op, float first, float period) {
    if (!type_ || !type_->op(op)) {
        engine().log().error("repeating call: '" + typeName() + "' on '" + object_->path() + "' has no operation '" + op +
                             "'");
        return false;
    }
    // Engine::fireCalls takes a period above zero as repeating, so a period of 0 or less becomes
    // 0.0001 and does not turn into a single call, which callLater marks with -1.
    engine().scheduler().add(this, op, engine().now() + first, period > 0 ? period : 0.0001);
    return true;
}

void Component::cancelCalls(const std::string& op) { engine().scheduler().cancel(this, op); }

bool Component::isCalling(const std::string& op) const { return object_->engine().scheduler().pending(this, op); }

RoutineId Component::startRoutine(Routine routine) { return engine().addRoutine(this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { engine().stopRoutine(this, id); }
void Component::stopRoutines() { engine().stopRoutines(this); }

void Component::destroy(float delay) { engine().destroy(this, delay); }

}  // namespace zb
