// Threads drawing the bands of a frame (see band_workers.h).
#include "platform/sdl/band_workers.h"

#include <algorithm>

namespace zb::sdl {

int BandWorkers::defaultThreads() {
    unsigned n = std::thread::hardware_concurrency();
    return int(std::clamp(n > 1 ? n - 1 : 0u, 0u, 7u));
}

BandWorkers::BandWorkers(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this, i] { work(i + 1); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stopping_ = true;
    }
    start_.notify_all();
    for (auto& t : threads_) t.join();
}

void BandWorkers::run(const std::function<void(int)>& job) {
    if (threads_.empty()) {
        job(0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_);
        job_ = &job;
        running_ = int(threads_.size());
        ++round_;
    }
    start_.notify_all();
    job(0);
    std::unique_lock<std::mutex> lock(m_);
    finished_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
}

void BandWorkers::work(int band) {
    unsigned long long seen = 0;
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_);
            start_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
            job = job_;
        }
        (*job)(band);
        {
            std::lock_guard<std::mutex> lock(m_);
            --running_;
        }
        finished_.notify_one();
    }
}

}  // namespace zb::sdl
