// A few threads that each draw one horizontal band of a frame: run(job) calls job(band) for
// every band, one of them on the calling thread, and returns when all have finished.
#pragma once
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

    int bands() const { return int(threads_.size()) + 1; }
    void run(const std::function<void(int band)>& job);
    // Helper threads for this machine: one fewer than its cores, at most 7.
    static int defaultThreads();

private:
    void work(int band);

    std::mutex m_;
    std::condition_variable start_, finished_;
    const std::function<void(int)>* job_ = nullptr;
    unsigned long long round_ = 0;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace zb::sdl
