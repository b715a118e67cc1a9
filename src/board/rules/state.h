#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <type_traits>

#include "board/rules/grid.h"
#include "board/rules/random.h"
#include "levels/board_definition.h"

namespace zibbo::rules {

/// How long the board holds still after a step. The rules only name it; the driver waits.
using Pause = std::chrono::milliseconds;

/// Pieces of a colour to clear, or drop items to bring down to the bottom row.
struct Goal {
    PieceType type = PieceType::empty;
    int threshold = 0;
    /// Keeps counting past the threshold.
    int total = 0;
    /// The next new piece is to be this drop item.
    bool owed = false;

    bool is_met() const { return total >= threshold; }
    int remaining() const { return threshold - total; }
};

/// A swap of two specials, or of a colour bomb with anything, that waits for its step.
struct Combination {
    enum class Kind { cookie_plain, cookie_bonus, cookie_cookie, cross, super_crush };

    Kind kind = Kind::cookie_plain;
    /// The colour bomb, or of two specials the one that the player moved.
    PieceId centre = PieceId::none;
    /// The other piece, as it was when swapped.
    Piece partner;
};

/// The first five come from the atomic pieces, the others from colour bombs.
enum class Bolt { red, blue, purple, green, pink, plain, spark };

/// A step that takes its targets one at a time.
struct Sweep {
    Bolt bolt = Bolt::plain;
    /// Sparks turn their targets into specials of this kind; every other bolt clears them.
    Special gift = Special::none;
    /// The first is the piece that sends the bolts.
    Targets targets;
    int next = 0;
};

/// Everything the rules know about one attempt at a level. It is a plain value that owns no
/// memory: copy it to try a move.
struct State {
    Grid grid;
    /// The colours of new pieces; one listed twice comes twice as often.
    FixedVector<PieceType, 8> t_set;
    Random random;

    FixedVector<Goal, kGoalSlots> goals;
    int threshold = 0;
    int game_score = 0;
    int num_moves = 0;
    int num_moves_used = 0;
    int won_coins = 0;
    int won_lives = 0;

    /// A swap, or a refill, is waiting to be resolved.
    bool is_swapping = false;
    bool is_dropping = false;
    /// The special queue, oldest first.
    FixedVector<PieceId, kMaxCells> activated_array;
    std::optional<Combination> pending_bonus;
    std::optional<Sweep> sweep;
    /// Where the atomic piece stands, until it is set off.
    std::optional<Cell> atomic_cell;

    int moves_left() const { return num_moves - num_moves_used; }

    /// No step is due. (A driver may still be pausing after the last one.)
    bool is_settled() const {
        return !is_swapping && !is_dropping && activated_array.empty() && !sweep;
    }

    /// The score is reached, every goal is met and no ice is left.
    bool goals_met() const {
        return game_score >= threshold && std::ranges::all_of(goals, &Goal::is_met) &&
               grid.iced_cells() == 0;
    }
};

static_assert(std::is_trivially_copyable_v<State>);

}  // namespace zibbo::rules
