// The engine's routines: started on a component, resumed once a frame when what they wait for
// is due, ended with their component or its object's deactivation.
#include <algorithm>

#include "platform/core/engine.h"

namespace zb {

bool Engine::executing(RoutineId id) const {
    return std::find(executing_.begin(), executing_.end(), id) != executing_.end();
}

void Engine::finishRoutine(RunningRoutine& r) {
    if (r.finished) return;
    r.finished = true;
    if (r.handle) r.handle.destroy();
    r.handle = {};
}

RoutineId Engine::addRoutine(Component* owner, Routine r) {
    if (!r.valid()) return 0;
    auto h = r.release();
    h.promise().engine = this;
    auto entry = std::make_shared<RunningRoutine>();
    entry->owner = Weak<Component>(owner);
    entry->id = ++routineIds_;
    entry->handle = h;
    routines_.push_back(entry);
    executing_.push_back(entry->id);
    h.resume();
    executing_.pop_back();
    if (h.done() || entry->stopped) finishRoutine(*entry);
    return entry->id;
}

void Engine::stopRoutine(Component* owner, RoutineId id) {
    for (auto& r : routines_) {
        if (r->id != id || r->finished || r->owner.rawUnchecked() != owner) continue;
        if (executing(id)) r->stopped = true;  // it ends when it next waits
        else finishRoutine(*r);
        return;
    }
}

void Engine::stopRoutines(const Component* owner) {
    for (auto& r : routines_)
        if (r->owner.rawUnchecked() == owner && !r->finished) stopRoutine(const_cast<Component*>(owner), r->id);
}

void Engine::resumeRoutines() {
    auto snapshot = routines_;  // routines started now run from the next frame
    for (auto& r : snapshot) {
        if (r->finished) continue;
        Component* owner = r->owner.get();
        bool more = false;
        if (owner && owner->object()->isActiveInTree() && !r->stopped) {
            executing_.push_back(r->id);
            more = Routine::advance(r->handle);
            executing_.pop_back();
            if (r->stopped) more = false;
        }
        if (!more) finishRoutine(*r);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RunningRoutine>& r) { return r->finished; });
}

void Engine::detachRoutines(const Component* c) {
    for (auto& r : routines_) {
        if (r->owner.rawUnchecked() != c || r->finished) continue;
        if (executing(r->id)) r->stopped = true;
        else finishRoutine(*r);
    }
}

// ---- objects and lifecycle -----------------------------------------------------------------

}  // namespace zb
