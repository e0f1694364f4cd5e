// Threads drawing the bands of a frame (see band_workers.h).
#include "platform/sdl/band_workers.h"

#include <algorithm>

#include "platform/sdl/usable_cpus.h"

namespace zb::sdl {

// Shares the bands of one frame between the calling thread and the helpers. run publishes a round
// under the mutex, wakes the helpers, draws bands itself, then waits until each helper has
// reported back. There is one slot for the job, so calls to run must not overlap.
int BandWorkers::defaultThreads() { return std::clamp(usableCpus() - 1, 0, 7); }

BandWorkers::BandWorkers(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stopping_ = true;
    }
    start_.notify_all();
    for (auto& t : threads_) t.join();
}

void BandWorkers::take() {
    // The atomic step gives each band to one thread: with 3 bands, whoever draws number 3 or
    // higher stops.
    for (int band; (band = next_.fetch_add(1)) < bands_;) (*job_)(band);
}

void BandWorkers::run(const std::function<void(int)>& job, int bands) {
    if (threads_.empty() || bands <= 1) {
        for (int band = 0; band < bands; ++band) job(band);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_);
        job_ = &job;
        bands_ = bands;
        next_ = 0;
        // Counts helpers that wake too late for a band too, so none still reads job_ when run
        // returns.
        running_ = int(threads_.size());
        ++round_;
    }
    start_.notify_all();
    take();
    std::unique_lock<std::mutex> lock(m_);
    finished_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
}

void BandWorkers::work() {
    unsigned long long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_);
            start_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
        }
        take();
        {
            std::lock_guard<std::mutex> lock(m_);
            --running_;
        }
        finished_.notify_one();
    }
}

}  // namespace zb::sdl
