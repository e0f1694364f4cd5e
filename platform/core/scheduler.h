// Delayed and repeating calls of operations by name. A call belongs to the component whose
// operation it runs and dies with it. Due calls fire in due-time order, then in the order made.
#pragma once
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace zb {

class Component;

struct ScheduledCall {
    Weak<Component> target;
    std::string op;
    double due = 0;
    double period = -1;  // < 0: once
    unsigned long long seq = 0;
};

class Scheduler {
public:
    void add(Component* target, const std::string& op, double due, double period);
    void cancel(const Component* target, const std::string& op);
    bool pending(const Component* target, const std::string& op) const;
    // Removes and returns the calls due at `now`, in firing order; repeating calls are put back.
    std::vector<ScheduledCall> takeDue(double now);
    void dropDead();
    size_t size() const { return calls_.size(); }

private:
    std::vector<ScheduledCall> calls_;
    unsigned long long seq_ = 0;
};

}  // namespace zb
