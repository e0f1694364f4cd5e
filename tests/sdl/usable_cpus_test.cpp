// The drawing and decoding threads are sized by the processors this process may use: its CPU
// affinity (taskset, a container's cpuset), lowered by a cgroup CPU quota where one is set.
#include <gtest/gtest.h>

#include <sched.h>

#include "platform/sdl/band_workers.h"
#include "platform/sdl/usable_cpus.h"

namespace {

using zb::sdl::cpusOfCpuMax;
using zb::sdl::usableCpus;

TEST(UsableCpus, AQuotaLowersTheAffinityAndNothingGoesBelowOne) {
    struct Case {
        const char* cpuMax;
        int affinity;
        int expected;
    };
    const Case cases[] = {
        {"max 100000", 15, 15},    // no quota: the affinity
        {"200000 100000", 15, 2},  // two processors' worth of time
        {"150000 100000", 15, 2},  // one and a half: rounded up
        {"50000 100000", 15, 1},   // half of one
        {"800000 100000", 2, 2},   // more time than the two processors it may run on
        {"", 4, 4},                // no file
        {"nonsense", 4, 4},
        {"-1 100000", 4, 4},      // cgroup v1's "no quota"
        {"200000 100000", 0, 2},  // affinity unknown: the quota
        {"max 100000", 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(usableCpus(c.affinity, cpusOfCpuMax(c.cpuMax)), c.expected) << c.cpuMax << ", " << c.affinity;
}

TEST(UsableCpus, ThisProcessPinnedToOneProcessorStartsNoHelperThreads) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_LE(usableCpus(), CPU_COUNT(&before));
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(usableCpus(), 1);
    EXPECT_EQ(zb::sdl::BandWorkers::defaultThreads(), 0);
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
}

}  // namespace
