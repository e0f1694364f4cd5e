/*
 * Draws integers and floats from one generator, so a fixed seed repeats its results only while the
 * calls keep their order.
 */
#include "platform/core/random.h"

namespace zb {

Random::Random(std::optional<std::uint64_t> seed) : gen_(seed ? *seed : std::random_device{}()) {}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<long long> d(lo, static_cast<long long>(hi) - 1);
    return static_cast<int>(d(gen_));
}

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Closed interval: draw on [0, 1] inclusive by integer steps.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    // A float holds integers up to 2^24 exactly, so t reaches both 0 and 1.
    float t = static_cast<float>(d(gen_)) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * t;
}

}  // namespace zb
