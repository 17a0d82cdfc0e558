#pragma once
// A small seeded generator whose output is fixed by this code alone, so the demo data comes out
// byte for byte the same on every machine, compiler library and run.

#include <cstdint>

namespace dm::demo {

// Scrambles a 64-bit value (the splitmix64 finaliser); also used to derive seeds and hashes.
constexpr std::uint64_t mixBits(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// A well spread hash of a lattice point and a seed.
constexpr std::uint64_t hashPoint(int x, int y, std::uint32_t seed) {
    const auto key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                     static_cast<std::uint32_t>(y);
    return mixBits(key ^ mixBits(seed));
}

// The hash mapped to [0, 1).
constexpr double hashUnit(int x, int y, std::uint32_t seed) {
    return static_cast<double>(hashPoint(x, y, seed) >> 11) * (1.0 / 9007199254740992.0);
}

// xorshift64* over a scrambled seed.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(mixBits(seed) | 1) {}

    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double between(double low, double high) { return low + (high - low) * unit(); }
    // Uniform integer in [low, high].
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool chance(double probability) { return unit() < probability; }

  private:
    std::uint64_t state_;
};

} // namespace dm::demo
