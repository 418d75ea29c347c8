#pragma once

#include <cstdint>

// A small deterministic generator (splitmix64): the same seed gives the same
// site on every platform, which the standard distributions do not promise.
class DemoRandom
{
public:
    explicit DemoRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [low, high].
    int between(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }
    // True with the given chance in thousandths.
    bool perMille(int chance) { return int(next() % 1000) < chance; }

private:
    std::uint64_t m_state;
};
