#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "board/rules/state.h"
#include "board/rules/swaps.h"

namespace playtest {

/// A player who looks one move ahead. It tries each swap on copies of the board, with refills of
/// its own guessing, and takes the one that leaves the least to do. It never reads the board's own
/// source of chance, so it knows no more than someone who looks at the screen.
class Bot {
public:
    explicit Bot(std::uint64_t seed) : chance_(seed) {}

    /// The swap to make on a settled board, or nothing when there is none.
    std::optional<zibbo::rules::Swap> choose_swap(const zibbo::rules::State& state);

private:
    std::mt19937_64 chance_;
    int last_work_ = 0;
    int idle_moves_ = 0;
};

}  // namespace playtest
