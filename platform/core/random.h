// The engine's random generator. Unseeded (from the system) unless a seed is given.
#pragma once
#include <cstdint>
#include <optional>
#include <random>

namespace zb {

class Random {
public:
    explicit Random(std::optional<std::uint64_t> seed = std::nullopt);
    void reseed(std::uint64_t seed) { gen_.seed(seed); }
    // An integer from lo (included) to hi (excluded); lo when the range is empty.
    int range(int lo, int hi);
    // A float from lo to hi, both included.
    float range(float lo, float hi);

private:
    std::mt19937_64 gen_;
};

}  // namespace zb
