/*
 * Turns a board definition and an attempt into a playable state. `move_budget` works out the
 * moves, which the caller hands to `set_up_grid`. That lays the fixed pieces, ice and ropes once,
 * redraws the random colours until the run and move searches accept them, and then adds the
 * tutorial specials. `get_starting_hints` reads the finished grid. Tutorial specials and hints go
 * by `grid_level`, the early gift by the attempt's level.
 */
#include "board/rules/level_start.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/rules/runs.h"

namespace zibbo::rules {
namespace {

constexpr int kHardLevelCut = 5;
constexpr int kEarlyLevelGift = 5;
/// A level gets the gift once for each of these that it has not passed.
constexpr int kEarlyLevels[] = {15, 30};
/// Far beyond what losses can earn, but the count comes from a file or a server.
constexpr int kMostPityMoves = 1'000'000;

// A full 9 x 9 board of four colours is accepted about once in a thousand fills.
constexpr int kMaxFills = 100'000;

struct TutorialSpecial {
    int grid_level;
    Cell cell;
    Special kind;
};

// The hints for boards 4 and 5 in `get_starting_hints` name these same cells, so the two must
// change together.
constexpr TutorialSpecial kTutorialSpecials[] = {
    {4, {3, 2}, Special::horizontal},
    {4, {3, 3}, Special::vertical},
    {5, {3, 2}, Special::diagonal},
    {5, {3, 1}, Special::star},
};

[[noreturn]] void reject(const BoardDefinition& board, const std::string& fault) {
    throw std::runtime_error("board " + std::to_string(board.grid_level) + " " + fault);
}

bool is_piece_type(int code) {
    using namespace layout_code;
    return code == kColourBomb ||
           std::ranges::any_of(std::array{kColour, kDropItem, kBooger, kChocolateTile, kAtomic},
                               [=](Range family) { return family.contains(code); });
}

/// Lays everything that is the same at every fill, and lists the cells whose colour is not.
Cells get_board_shape(const BoardDefinition& board, State& state) {
    using namespace layout_code;
    Cells random_cells;
    for (const Cell cell : state.grid.cells()) {
        const int code = board.code_at(cell.col, cell.row);
        if (is_random(code)) {
            random_cells.push_back(cell);
            // The colour is a placeholder. It gives the cell a piece with an id, and
            // `draw_colours` then overwrites the type alone, so ids stay the same however many
            // fills are tried.
            state.grid.add_piece(cell, state.t_set[0]);
        } else if (is_piece_type(code)) {
            state.grid.add_piece(cell, static_cast<PieceType>(code));
        } else if (code == kHole) {
            state.grid.add_piece(cell, PieceType::hole);
        } else {
            reject(board, "has the unknown layout code " + std::to_string(code));
        }

        if (kIce.contains(code)) state.grid.set_ice(cell, kIce.ordinal(code));
        if (kBooger.contains(code)) state.grid.set_ice(cell, board.booger_ice);
        // The state holds a single atomic cell; with several in a layout, the last in board order
        // is kept.
        if (kAtomic.contains(code)) state.atomic_cell = cell;
        if (kRope.contains(code)) {
            state.grid.set_ice(cell, board.rope_ice);
            // Has to follow `add_piece`, which writes a whole new piece and would clear the ropes.
            state.grid[cell].rope_type = static_cast<std::uint8_t>(kRope.ordinal(code));
        }
    }
    return random_cells;
}

bool draw_colours(State& state, const Cells& random_cells) {
    // Without random cells another fill would give the same board, so one test decides.
    const int fills = random_cells.empty() ? 1 : kMaxFills;
    for (int fill = 0; fill < fills; ++fill) {
        for (const Cell cell : random_cells) state.grid[cell].type = state.random.pick(state.t_set);
        if (look_for_matches(state.grid).empty() && !look_for_possibles(state.grid).empty()) {
            return true;
        }
    }
    return false;
}

// Drop items take precedence: if `cherry_array` has entries, the ingredients are ignored.
// `need_cherry_array` is read in both cases and must cover every slot of the chosen list.
void set_goals(const BoardDefinition& board, State& state) {
    const bool drops = !board.cherry_array.empty();
    const auto& types = drops ? board.cherry_array : board.ingredient_array;
    const auto& counts = drops ? board.cherry_threshold_array : board.ingredient_threshold_array;
    for (std::size_t slot = 0; slot < types.size(); ++slot) {
        state.goals.push_back({.type = static_cast<PieceType>(types[slot]),
                               .threshold = counts.at(slot),
                               .owed = board.need_cherry_array.at(slot)});
    }
}

void get_specials(int grid_level, Grid& grid) {
    for (const TutorialSpecial& special : kTutorialSpecials) {
        if (special.grid_level != grid_level) continue;
        grid[special.cell].bonus = special.kind;
        if (special.kind == Special::star) grid[special.cell].type = PieceType::colour_bomb;
    }
}

}  // namespace

// A hard board with 30 moves in world 2 has a base of 30 - 5 - 2 = 23. At level 12, with 3 pity
// moves earned on that level, it gets 3 more and the gift twice, which makes 36. Level 20 would
// get the gift once. Pity earned on another level counts as 0.
MoveBudget move_budget(const BoardDefinition& board, const Attempt& attempt) {
    const int base = board.num_moves - (attempt.is_hard ? kHardLevelCut : 0) - attempt.world;
    const int pity =
        attempt.pity_level == attempt.level ? std::clamp(attempt.pity_moves, 0, kMostPityMoves) : 0;
    MoveBudget budget{.num_moves = base + pity, .base_moves = base, .current_pity_moves = pity};
    for (const int last_level : kEarlyLevels) {
        if (attempt.level <= last_level) budget.num_moves += kEarlyLevelGift;
    }
    return budget;
}

State set_up_grid(const BoardDefinition& board, int num_moves, Random random) {
    State state{.grid = Grid(board.grid_size, board.grid_size),
                .random = random,
                .threshold = board.threshold,
                .num_moves = num_moves};
    // The colours must be in place before the grid is laid, since the placeholder and the draws
    // both take from `t_set`.
    for (const int colour : board.t_set) state.t_set.push_back(static_cast<PieceType>(colour));
    set_goals(board, state);
    if (!draw_colours(state, get_board_shape(board, state))) {
        reject(board, "cannot be filled so that it holds a move and no run");
    }
    // Comes after the draw, which would overwrite a colour bomb's type if its cell were random.
    // The accepted board was therefore tested without these specials.
    get_specials(board.grid_level, state.grid);
    return state;
}

Hint get_starting_hints(const BoardDefinition& board, const Grid& grid) {
    switch (board.grid_level) {
        case 1: return {{2, 2}, {3, 1}, {4, 2}};
        case 2: return {{1, 1}, {2, 0}, {3, 1}, {4, 1}};
        case 3: return {{1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 1}};
        case 4: return {{3, 2}, {3, 3}};
        case 5: return {{3, 1}, {3, 2}};
        // The draw accepted a board that holds a move, and boards outside the tutorial get no
        // specials afterwards, so a freshly set up grid gives a hint here.
        default: return look_for_possibles(grid);
    }
}

}  // namespace zibbo::rules
