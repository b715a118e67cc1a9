#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>

#include "board/rules/fixed_vector.h"

namespace zibbo::rules {

/// The board's own source of chance. One seed gives one sequence on every platform, and a copy
/// goes on exactly as its original will: whoever looks ahead on a copied board gives the copy a
/// new seed, or it foresees the refills.
class Random {
public:
    Random() = default;
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Makes the next draws come out as given, before the seeded sequence goes on.
    void script(std::initializer_list<std::uint8_t> draws) { script_ = draws; }

    /// Uniform from 0 to `bound` - 1.
    int below(int bound) {
        assert(bound > 0);
        if (!script_.empty()) return script_.take_front() % bound;
        return static_cast<int>((next() >> 32) * static_cast<std::uint64_t>(bound) >> 32);
    }

    template <typename List>
    auto pick(const List& list) {
        return list[below(static_cast<int>(list.size()))];
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_ = 0;
    FixedVector<std::uint8_t, 28> script_;
};

}  // namespace zibbo::rules
