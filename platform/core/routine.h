// Routines: C++20 coroutines that wait for seconds, a frame, a download or another routine.
//
//   Routine Lamps_Manager::Instruction() {
//       co_await waitSeconds(clip->length);
//       ...
//   }
//
// A routine is started on a component (Component::startRoutine) and resumed by the engine in
// the routine phase of a frame; it ends when it returns, is stopped, or its component dies.
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace zb {

class Engine;
struct WebRequest;
using RoutineId = unsigned long long;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, Seconds, Frame, Download, Child };
    struct promise_type {
        Engine* engine = nullptr;
        Wait wait = Wait::None;
        double until = 0;              // Seconds: engine time to resume at
        unsigned long long frame = 0;  // Frame: resume in a frame after this one
        std::shared_ptr<WebRequest> download;
        Handle child;   // Child: the routine being awaited
        Handle parent;  // set on a child: who waits for it
        bool done = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }
    void reset() {
        if (h_) {
            h_.destroy();
            h_ = {};
        }
    }
    Handle handle() const { return h_; }
    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return bool(h_); }

    // Awaiting a routine runs it as a child: the parent resumes when the child has finished.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    // Runs the innermost waiting frame if its wait is over; true while the routine lives on.
    static bool advance(Handle outer);

private:
    Handle h_;
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
struct WaitDownload {
    std::shared_ptr<WebRequest> request;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(double s) { return {s}; }
inline WaitFrame waitFrame() { return {}; }
inline WaitDownload waitDownload(std::shared_ptr<WebRequest> r) { return {std::move(r)}; }

}  // namespace zb
