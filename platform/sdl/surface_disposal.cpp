// Freeing surfaces and sounds in the background (see surface_disposal.h).
#include "platform/sdl/surface_disposal.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/memory_policy.h"

namespace zb::sdl {

namespace {

constexpr size_t kTrimAfter = 8;  // things freed at once after which the heaps give back their free pages

struct Thing {
    void* p;
    void (*free)(void*);
};

class Disposal {
public:
    Disposal() : worker_([this] { work(); }) {}
    ~Disposal() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stopping_ = true;
        }
        cv_.notify_all();
        worker_.join();
    }
    void add(Thing t) {
        {
            std::lock_guard<std::mutex> lock(m_);
            queue_.push_back(t);
        }
        cv_.notify_all();
    }
    void finish() {
        std::unique_lock<std::mutex> lock(m_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    void work() {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            cv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            std::vector<Thing> batch;
            batch.swap(queue_);
            busy_ = true;
            lock.unlock();
            for (Thing& t : batch) t.free(t.p);
#ifndef __EMSCRIPTEN__
            if (batch.size() >= kTrimAfter) trimFreeHeap();  // a scene's worth let go
#endif
            SDL_TLSCleanup();  // an error text SDL kept for this thread (a sound freed after the device closed)
            lock.lock();
            busy_ = false;
            idle_.notify_all();
            if (stopping_ && queue_.empty()) return;
        }
    }

    std::mutex m_;
    std::condition_variable cv_, idle_;
    std::vector<Thing> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

#ifndef __EMSCRIPTEN__
Disposal& disposal() {
    static Disposal d;  // started at the first use, ended (after the last) at exit
    return d;
}
#endif

void give(void* p, void (*free)(void*)) {
    if (!p) return;
#ifdef __EMSCRIPTEN__
    free(p);  // the page has one thread
#else
    disposal().add({p, free});
#endif
}

}  // namespace

void disposeSurface(SDL_Surface* surface) {
    give(surface, [](void* p) { SDL_FreeSurface(static_cast<SDL_Surface*>(p)); });
}

void disposeChunk(Mix_Chunk* chunk) {
    give(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
}

void disposeSamples(void* samples) {
    give(samples, [](void* p) { std::free(p); });
}

void finishDisposals() {
#ifndef __EMSCRIPTEN__
    disposal().finish();
#endif
}

}  // namespace zb::sdl
