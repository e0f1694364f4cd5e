#include "platform/core/routine.h"

#include "platform/core/engine.h"
#include "platform/native/web.h"

namespace zb {

void Routine::promise_type::unhandled_exception() {
    if (engine) engine->log().error("routine: an exception escaped a routine; it was ended");
    done = true;
}

bool Routine::await_suspend(Handle parent) {
    auto& p = parent.promise();
    h_.promise().engine = p.engine;
    h_.promise().parent = parent;
    // The child runs at once to its first wait, as a routine started directly would.
    h_.resume();
    if (h_.done()) return false;  // finished without waiting: the parent goes straight on
    p.wait = Wait::Child;
    p.child = h_;
    return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = Routine::Wait::Seconds;
    p.until = (p.engine ? p.engine->now() : 0) + seconds;
}

void WaitFrame::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = Routine::Wait::Frame;
    p.frame = p.engine ? p.engine->frameCount() : 0;
}

bool WaitDownload::await_ready() const noexcept { return !request || request->done; }

void WaitDownload::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = Routine::Wait::Download;
    p.download = request;
}

bool Routine::advance(Handle outer) {
    while (true) {
        if (outer.done()) return false;
        Handle h = outer;
        while (h.promise().wait == Wait::Child && h.promise().child) h = h.promise().child;
        auto& p = h.promise();
        if (h.done()) {
            // A child finished: its parent continues in this same step.
            Handle parent = p.parent;
            parent.promise().wait = Wait::None;
            parent.promise().child = {};
            parent.resume();
            continue;
        }
        Engine* e = p.engine;
        bool ready = false;
        switch (p.wait) {
            case Wait::None: ready = true; break;
            case Wait::Seconds: ready = e && e->now() + 1e-9 >= p.until; break;
            case Wait::Frame: ready = e && e->frameCount() > p.frame; break;
            case Wait::Download: ready = !p.download || p.download->done; break;
            case Wait::Child: ready = true; break;
        }
        if (!ready) return true;
        p.wait = Wait::None;
        p.download.reset();
        h.resume();
        // Resume each waiting frame at most once per step, so a zero wait still yields a frame;
        // only a child's completion continues the walk.
        if (!h.done() || h == outer) return !outer.done();
    }
}

}  // namespace zb
