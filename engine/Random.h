#pragma once

#include <cstdint>
#include <random>

namespace kelvo {

/// The game's one source of chance. The same seed gives the same draws.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator(seed) {}

    /// A whole number from `first` to `last`, both included, each with equal odds.
    int between(int first, int last) { return std::uniform_int_distribution(first, last)(generator); }

private:
    std::mt19937_64 generator;
};

} // namespace kelvo
