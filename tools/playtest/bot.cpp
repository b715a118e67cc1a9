#include "playtest/bot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "board/rules/cascade.h"

namespace playtest {
namespace {

using namespace zibbo::rules;

constexpr int kGuessesPerSwap = 3;
/// Moves in a row without progress, after which the bot tries any swap.
constexpr int kPatience = 8;

// The work that each thing stands for; 10 is clearing one piece of a goal colour.
constexpr int kGoalPiece = 10;
constexpr int kPointsPerUnit = 30;
constexpr int kItemRow = 40;
constexpr int kIceLayer = 15;
constexpr int kIceLayerPerClosedSide = 15;
constexpr int kObstacleLayer = 8;
constexpr int kObstacleLayerOnIce = 20;
constexpr int kBlasterInHand = -40;
constexpr int kColourBombInHand = -100;
constexpr int kPassed = -10'000;

/// Ice along the rim lies on fewer lines, so a chance to break it is worth more.
int ice_work(const Grid& grid, Cell cell) {
    if (grid.ice(cell) == 0) return 0;
    const auto closed_sides = std::ranges::count_if(kSides, [&](Cell side) {
        const Piece neighbour = grid.peek(cell + side);
        return neighbour.is_empty() || neighbour.is_hole() || neighbour.is_chocolate();
    });
    return grid.ice(cell) * (kIceLayer + static_cast<int>(closed_sides) * kIceLayerPerClosedSide);
}

int piece_work(const Grid& grid, Cell cell) {
    const Piece& piece = grid[cell];
    const int layer = grid.ice(cell) > 0 ? kObstacleLayerOnIce : kObstacleLayer;
    if (piece.is_booger()) return layer * (index_from(PieceType::booger1, piece.type) + 1);
    if (piece.is_drop_item()) return -kItemRow * cell.row;
    if (piece.is_colour_bomb()) return kColourBombInHand;
    return layer * piece.rope_type + (piece.is_blaster() ? kBlasterInHand : 0);
}

int work_left(const State& state) {
    if (state.goals_met()) return kPassed;
    int work = std::max(state.threshold - state.game_score, 0) / kPointsPerUnit;
    for (const Goal& goal : state.goals) {
        const bool is_item = Piece{.type = goal.type}.is_drop_item();
        work +=
            std::max(goal.remaining(), 0) * (is_item ? kItemRow * state.grid.rows() : kGoalPiece);
    }
    for (const Cell cell : state.grid.cells()) {
        work += ice_work(state.grid, cell) + piece_work(state.grid, cell);
    }
    return work;
}

int work_left_after(State state, Swap swap, std::uint64_t guess) {
    state.random = Random(guess);
    play_swap(state, swap);
    return work_left(state);
}

Swap best_swap(const State& state, const Swaps& swaps, std::mt19937_64& chance) {
    // Every swap meets the same guesses, so that none wins by luck alone.
    std::array<std::uint64_t, kGuessesPerSwap> guesses{};
    for (std::uint64_t& guess : guesses) guess = chance();

    Swap best;
    int least_work = std::numeric_limits<int>::max();
    for (const Swap swap : swaps) {
        int work = 0;
        for (const std::uint64_t guess : guesses) work += work_left_after(state, swap, guess);
        if (work < least_work) {
            least_work = work;
            best = swap;
        }
    }
    return best;
}

}  // namespace

std::optional<Swap> Bot::choose_swap(const State& state) {
    const Swaps swaps = available_swaps(state.grid);
    if (swaps.empty()) return std::nullopt;

    // The best swap can be one that changes nothing, such as a colour bomb with a drop item, for
    // ever.
    const int work = work_left(state);
    idle_moves_ = std::exchange(last_work_, work) == work ? idle_moves_ + 1 : 0;
    if (idle_moves_ < kPatience) return best_swap(state, swaps, chance_);
    idle_moves_ = 0;
    return Random(chance_()).pick(swaps);
}

}  // namespace playtest
