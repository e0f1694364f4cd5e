// A few threads that draw the horizontal bands of a frame: run(job, bands) calls job(band) for
// every band, the helper threads and the calling thread each taking the next band not yet
// taken (so a band crowded with pictures does not keep the others waiting), and returns when
// all have finished.
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zb::sdl {

class BandWorkers {
public:
    // threads: the helper threads besides the caller's (0: the caller draws the one band).
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // Threads drawing at once, the caller's included.
    int threads() const { return int(threads_.size()) + 1; }
    void run(const std::function<void(int band)>& job, int bands);
    // Helper threads for this process: one fewer than the processors it may use (usable_cpus.h),
    // at most 7.
    static int defaultThreads();

private:
    void work();
    void take();  // runs bands until none is left

    std::mutex m_;
    std::condition_variable start_, finished_;
    const std::function<void(int)>* job_ = nullptr;
    std::atomic<int> next_{0};
    int bands_ = 0;
    unsigned long long round_ = 0;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace zb::sdl
