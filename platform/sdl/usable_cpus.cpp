// The processors this process may keep busy (see usable_cpus.h).
#include "platform/sdl/usable_cpus.h"

#include <sched.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace zb::sdl {

namespace {

// A file that cannot be opened gives an empty string, which the callers take as no quota.
std::string firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// An empty optional means no limit, so it never wins over a number.
std::optional<int> tighter(std::optional<int> a, std::optional<int> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

// The quota of a cgroup folder (v2 or v1) and of the folders above it up to root.
std::optional<int> quotaUpFrom(const std::string& root, std::string group, bool v2) {
    std::optional<int> best;
    // A limit on any parent group binds its children too, so each level is read. "/a/b" is
    // followed by "/a" and then by the empty group, the root folder itself, where the loop ends.
    for (;;) {
        std::string dir = root + group;
        if (v2) {
            best = tighter(best, cpusOfCpuMax(firstLine(dir + "/cpu.max")));
        } else {
            std::string q = firstLine(dir + "/cpu.cfs_quota_us"), p = firstLine(dir + "/cpu.cfs_period_us");
            if (!q.empty() && !p.empty()) {
                // std::stoll throws on text that is no number or is too large; that level then
                // sets no limit.
                try {
                    best = tighter(best, cpusOfQuota(std::stoll(q), std::stoll(p)));
                } catch (const std::exception&) {}
            }
        }
        if (group.empty() || group == "/") break;
        size_t cut = group.find_last_of('/');
        group = cut == std::string::npos || cut == 0 ? std::string() : group.substr(0, cut);
    }
    return best;
}

}  // namespace

// A quota of 150000 in 100000 gives 249999 / 100000 = 2 processors, and 50000 in 100000 gives 1.
std::optional<int> cpusOfQuota(long long quota, long long period) {
    if (quota <= 0 || period <= 0) return std::nullopt;
    return int(std::max(1LL, (quota + period - 1) / period));
}

std::optional<int> cpusOfCpuMax(const std::string& line) {
    std::istringstream in(line);
    std::string quota;
    long long period = 0;
    if (!(in >> quota >> period) || quota == "max") return std::nullopt;
    try {
        return cpusOfQuota(std::stoll(quota), period);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// With affinity 8 and quota 2 the result is 2; with affinity 0 and quota 3 it is 3.
int usableCpus(int affinity, std::optional<int> quota) {
    int n = affinity > 0 ? affinity : (quota ? *quota : 1);
    if (quota) n = std::min(n, *quota);
    return std::max(1, n);
}

int usableCpus() {
    int affinity = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    // hardware_concurrency() may return 0 for unknown, which usableCpus(affinity, quota) accepts.
    if (sched_getaffinity(0, sizeof set, &set) == 0) affinity = CPU_COUNT(&set);
    else affinity = int(std::thread::hardware_concurrency());
    // /proc/self/cgroup: "0::/path" for v2, "N:cpu,cpuacct:/path" for v1's cpu controller.
    std::optional<int> quota;
    std::ifstream groups("/proc/self/cgroup");
    for (std::string line; std::getline(groups, line);) {
        // Only the first two colons separate fields, so a path may hold colons of its own.
        size_t a = line.find(':'), b = a == std::string::npos ? a : line.find(':', a + 1);
        if (b == std::string::npos) continue;
        std::string controllers = line.substr(a + 1, b - a - 1), path = line.substr(b + 1);
        // An empty controller list marks the v2 entry. On a system with both versions mounted, the
        // limits of both are combined.
        if (controllers.empty()) {
            quota = tighter(quota, quotaUpFrom("/sys/fs/cgroup", path, true));
        } else {
            std::istringstream names(controllers);
            // Compares whole names, so "cpuset" or "cpuacct" alone does not count as "cpu".
            for (std::string name; std::getline(names, name, ',');)
                if (name == "cpu") {
                    // The v1 controller may be mounted under its full list of names or as plain
                    // "cpu". Both are tried, and a folder that does not exist adds no limit.
                    quota = tighter(quota, quotaUpFrom("/sys/fs/cgroup/" + controllers, path, false));
                    quota = tighter(quota, quotaUpFrom("/sys/fs/cgroup/cpu", path, false));
                    break;
                }
        }
    }
    return usableCpus(affinity, quota);
}

}  // namespace zb::sdl
