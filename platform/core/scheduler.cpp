/*
 * Keeps delayed calls on components and hands over those that are due, sorted by time and then by
 * sequence number; running them is left to the caller.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/component.h"

namespace zb {

void Scheduler::add(Component* target, const std::string& op, double due, double period) {
    calls_.push_back({Weak<Component>(target), op, due, period, ++seq_});
}

void Scheduler::cancel(const Component* target, const std::string& op) {
    // An empty op matches every call of the target.
    std::erase_if(calls_,
                  [&](const ScheduledCall& c) { return c.target.rawUnchecked() == target && (op.empty() || c.op == op); });
}

bool Scheduler::pending(const Component* target, const std::string& op) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const ScheduledCall& c) { return c.target.get() == target && (op.empty() || c.op == op); });
}

std::vector<ScheduledCall> Scheduler::takeDue(double now) {
    std::vector<ScheduledCall> due;
    std::vector<ScheduledCall> keep;
    for (auto& c : calls_) {
        // Calls on dead targets go into neither list, so they vanish when calls_ is replaced.
        if (!c.target) continue;
        if (c.due <= now + 1e-9) due.push_back(c);
        else keep.push_back(c);
    }
    std::stable_sort(due.begin(), due.end(), [](const ScheduledCall& a, const ScheduledCall& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& c : due)
        if (c.period > 0) {
            // With due 1.0, period 0.5 and now 2.2 the next time steps through 1.5 and 2.0 to 2.5,
            // so the missed beats are skipped.
            ScheduledCall next = c;
            next.due = c.due + c.period;
            // A long frame fires a repeating call once, then keeps its rhythm from now on.
            while (next.due <= now + 1e-9) next.due += c.period;
            next.seq = ++seq_;
            keep.push_back(next);
        }
    // The returned calls are copies, so a later cancel does not reach them.
    calls_ = std::move(keep);
    return due;
}

void Scheduler::dropDead() {
    std::erase_if(calls_, [](const ScheduledCall& c) { return !c.target; });
}

}  // namespace zb
