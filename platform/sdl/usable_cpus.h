// How many processors this process may keep busy at once: those its CPU affinity allows
// (taskset, a container's cpuset), fewer where a cgroup quota gives it less time than that (a
// container's CPU limit), at least one. The drawing and decoding threads are sized by it.
#pragma once
#include <optional>
#include <string>

namespace zb::sdl {

// The processors a quota of quota microseconds each period microseconds allows, rounded up;
// none for no quota (a quota of "max" or below zero).
std::optional<int> cpusOfQuota(long long quota, long long period);
// A cgroup v2 cpu.max line ("max 100000", "150000 100000") read as a quota.
std::optional<int> cpusOfCpuMax(const std::string& line);
// min(affinity, the tightest quota), at least one; affinity 0 or less: unknown (the quota alone,
// or one).
int usableCpus(int affinity, std::optional<int> quota);

// This process's, from sched_getaffinity and the cgroup files of /proc/self/cgroup (v2's
// cpu.max, v1's cpu.cfs_quota_us) of its group and the groups above it.
int usableCpus();

}  // namespace zb::sdl
