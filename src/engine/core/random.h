#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small seeded generator (SplitMix64). Unlike the standard distributions, it gives the same
/// numbers for the same seed with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// From `low` up to, but not including, `high`.
    float real(float low = 0, float high = 1) {
        return low + (high - low) * static_cast<float>(next() >> 40) * 0x1p-24f;
    }

    /// Both ends included.
    int between(int low, int high) {
        assert(low <= high);
        return low + static_cast<int>(next() % (static_cast<std::uint64_t>(high - low) + 1));
    }

    bool one_in(int count) { return between(1, count) == 1; }

    auto& pick(auto& choices) {
        assert(!std::empty(choices));
        return choices[next() % std::size(choices)];
    }

    void shuffle(auto& items) {
        for (auto left = std::size(items); left > 1; --left)
            std::swap(items[left - 1], items[next() % left]);
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
