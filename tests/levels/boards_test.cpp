/*
 * Holds every board in the catalogue to a set of design rules and to a recorded makeup. Each rule
 * is a predicate over one board, built from a few helpers that scan cells, look at neighbours and
 * search for lines of three. The table kRules pairs the predicates with the words shown on
 * failure, and the single test at the end walks boards and makeups in step.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "levels/level_master.h"
#include "levels/makeups.h"
#include "playtest/source_catalogue.h"

namespace zibbo {
namespace {

using namespace layout_code;

// Serves both as a cell and as a direction, so step() can add a multiple of one to the other.
struct Spot {
    int col;
    int row;

    [[nodiscard]] Spot step(Spot way, int count = 1) const {
        return {col + way.col * count, row + way.row * count};
    }
};

// Two axes are enough for lines and swaps, as the opposite directions would only find the same
// pairs and runs again.
constexpr Spot kAxes[] = {{1, 0}, {0, 1}};
constexpr Spot kSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

bool is_playable(int code) {
    return code != kHole && !kChocolateTile.contains(code);
}
// Relies on the order of the codes: those below the first booger count as movers, apart from the
// hole.
bool is_preset_mover(int code) {
    return code != kHole && code < kBooger.first;
}
bool holds(const std::vector<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

/// Everything beyond the rim reads as a hole.
int at(const BoardDefinition& board, Spot spot) {
    // The smaller coordinate is tested against zero and the larger against the size, which covers
    // all four edges.
    const bool inside =
        std::min(spot.col, spot.row) >= 0 && std::max(spot.col, spot.row) < board.grid_size;
    return inside ? board.code_at(spot.col, spot.row) : kHole;
}

// Stops at the first cell that passes. Rules about all cells are therefore written as the negation
// of a search for a cell that breaks them.
template <typename Test>
bool any_cell(const BoardDefinition& board, Test test) {
    for (int row = 0; row < board.grid_size; ++row) {
        for (int col = 0; col < board.grid_size; ++col) {
            if (test(Spot{col, row}, board.code_at(col, row))) return true;
        }
    }
    return false;
}

// Tells whether the spot is part of three passing cells in a row or column. Only offsets -2 to 2
// are read, and any three neighbours among those five include the spot itself. For yes, no, yes,
// yes, yes the length goes 1, 0, 1, 2, 3 and the line is found.
template <typename Test>
bool on_line_of_three(const BoardDefinition& board, Spot spot, Test test) {
    return std::ranges::any_of(kAxes, [&](Spot axis) {
        int length = 0;
        for (int offset = -2; offset <= 2 && length < 3; ++offset) {
            length = test(at(board, spot.step(axis, offset))) ? length + 1 : 0;
        }
        return length == 3;
    });
}

bool has_preset_run(const BoardDefinition& board) {
    return any_cell(board, [&](Spot spot, int code) {
        return is_preset_mover(code) &&
               on_line_of_three(board, spot, [&](int other) { return other == code; });
    });
}

// Works on its own copy of the board, so the caller's stays as it was. Both spots must lie inside
// the grid, since the index is not checked.
BoardDefinition swapped(BoardDefinition board, Spot first, Spot second) {
    const auto codes = board.starting_pieces_array.begin();
    // Cells are stored row by row: on a 9 by 9 board, column 4 of row 5 is at 4 + 5 * 9 = 49.
    std::swap(codes[first.col + first.row * board.grid_size],
              codes[second.col + second.row * board.grid_size]);
    return board;
}

// A single random cell is enough to pass. Otherwise some swap of two preset movers, with the
// neighbour to the right or below, must make a run.
bool can_start_with_a_move(const BoardDefinition& board) {
    return any_cell(board, [&](Spot spot, int code) {
        return is_random(code) || std::ranges::any_of(kAxes, [&](Spot axis) {
                   const Spot other = spot.step(axis);
                   // The neighbour is checked before the swap: beyond the rim it reads as a hole,
                   // so swapped() never gets a spot outside the grid.
                   return is_preset_mover(code) && is_preset_mover(at(board, other)) &&
                          has_preset_run(swapped(board, spot, other));
               });
    });
}

bool has_one_kind_of_goal(const BoardDefinition& board) {
    // Exactly one of the lists must be filled; both empty fails as well as both full.
    return board.ingredient_array.empty() != board.cherry_array.empty();
}

// The threshold arrays have a fixed number of slots, while the goal lists may be shorter. Slots
// past the end of a list must hold zero.
bool counts_only_used_slots(const BoardDefinition& board) {
    for (std::size_t slot = 0; slot < kGoalSlots; ++slot) {
        const bool has_colour = slot < board.ingredient_array.size();
        const bool has_item = slot < board.cherry_array.size();
        if (has_colour != (board.ingredient_threshold_array[slot] > 0)) return false;
        if (has_item != (board.cherry_threshold_array[slot] > 0)) return false;
        if (board.need_cherry_array[slot] && !has_item) return false;
    }
    return true;
}

bool keeps_to_its_colour_set(const BoardDefinition& board) {
    const auto is_foreign = [&](int code) {
        return kColour.contains(code) && !holds(board.t_set, code);
    };
    return std::ranges::none_of(board.ingredient_array, is_foreign) &&
           std::ranges::none_of(board.starting_pieces_array, is_foreign);
}

// Each item must be on the board once or twice, and only in the top row. With a threshold of 4 and
// 2 placed, the rest are owed and the need flag must be set; with 2 and 2 it must be clear.
bool places_or_owes_its_items(const BoardDefinition& board) {
    const auto& codes = board.starting_pieces_array;
    for (std::size_t slot = 0; slot < board.cherry_array.size(); ++slot) {
        const int item = board.cherry_array[slot];
        const auto placed = std::ranges::count(codes, item);
        // The first grid_size codes are the top row.
        const auto on_top = std::count(codes.begin(), codes.begin() + board.grid_size, item);
        const bool owed = board.cherry_threshold_array[slot] > placed;
        if (placed < 1 || placed > 2 || on_top != placed) return false;
        if (board.need_cherry_array[slot] != owed) return false;
    }
    return true;
}

// A colour bomb in a lone iced cell would lock the level for good.
bool has_no_lone_cell(const BoardDefinition& board) {
    return !any_cell(board, [&](Spot spot, int code) {
        return is_playable(code) && std::ranges::none_of(kSides, [&](Spot side) {
                   return is_playable(at(board, spot.step(side)));
               });
    });
}

bool runs_reach_all_ice(const BoardDefinition& board) {
    return !any_cell(board, [&](Spot spot, int code) {
        const bool iced = kIce.contains(code) || (kBooger.contains(code) && board.booger_ice > 0) ||
                          (kRope.contains(code) && board.rope_ice > 0);
        // The line includes the iced cell itself, so ice on a cell that is not playable breaks the
        // rule too.
        return iced && !on_line_of_three(board, spot, is_playable);
    });
}

// Any refill may bring an owed item, so every column with a playable cell counts.
bool items_can_always_land(const BoardDefinition& board) {
    return board.cherry_array.empty() || !any_cell(board, [&](Spot spot, int code) {
               // An item can leave a column only if its bottom cell is playable, whatever lies
               // between.
               return is_playable(code) &&
                      !is_playable(board.code_at(spot.col, board.grid_size - 1));
           });
}

bool holes_form_a_shape(const BoardDefinition& board) {
    const int last = board.grid_size - 1;
    // Checking that each hole maps to a hole is enough, because each image used here is its own
    // inverse.
    const auto unchanged_by = [&](auto image) {
        return !any_cell(board, [&](Spot spot, int code) {
            return code == kHole && at(board, image(spot)) != kHole;
        });
    };
    // One symmetry will do: left to right, a half turn, or across the main diagonal. On a board of
    // 9, last is 8, so column 2 mirrors column 6.
    const bool symmetric = unchanged_by([&](Spot spot) {
                               return Spot{last - spot.col, spot.row};
                           }) ||
                           unchanged_by([&](Spot spot) {
                               return Spot{last - spot.col, last - spot.row};
                           }) ||
                           unchanged_by([](Spot spot) {
                               return Spot{spot.row, spot.col};
                           });
    const bool scattered = any_cell(board, [&](Spot spot, int code) {
        // Only a board of odd size has a central cell. It may be a hole on its own, as every
        // symmetry leaves it in place.
        const bool central = 2 * spot.col == last && 2 * spot.row == last;
        // Holes on the rim are never scattered, because the cells beyond it read as holes.
        return code == kHole && !central && std::ranges::none_of(kSides, [&](Spot side) {
                   return at(board, spot.step(side)) == kHole;
               });
    });
    return symmetric && !scattered;
}

const struct {
    const char* what;
    bool (*obeyed_by)(const BoardDefinition&);
} kRules[] = {
    {"has colour goals or drop items, not both", has_one_kind_of_goal},
    {"has a count in each used slot and in no other", counts_only_used_slots},
    {"takes goal and preset colours from its colour set", keeps_to_its_colour_set},
    {"starts its items on the top row and owes the rest", places_or_owes_its_items},
    {"has no run of preset cells", [](const auto& board) { return !has_preset_run(board); }},
    {"can start with a move", can_start_with_a_move},
    {"gives every playable cell a playable neighbour", has_no_lone_cell},
    {"lays ice only where a run can reach it", runs_reach_all_ice},
    {"lets an item land in every column", items_can_always_land},
    {"has holes that form a shape", holes_form_a_shape},
};

// Names one code for the makeup text. The single codes are tested before the ranges, so they keep
// their own names.
std::string kind_name(int code) {
    if (code == kHole) return "hole";
    if (code == kRandom) return "random";
    if (code == kColourBomb) return "bomb";
    if (code == kRope.first) return "rope";
    if (kColour.contains(code)) return "preset";
    if (kIce.contains(code)) return fmt::format("ice{}", kIce.ordinal(code));
    if (kBooger.contains(code)) return fmt::format("booger{}", kBooger.ordinal(code));
    if (kDropItem.contains(code)) return fmt::format("drop{}", code);
    if (kChocolateTile.contains(code)) return fmt::format("tile{}", code);
    return fmt::format("{}{}", kAtomic.contains(code) ? "atomic" : "unknown", code);
}

// Counts the cells by code, with all preset colours taken together. The map is sorted by code, so
// equal boards give equal text wherever their cells lie.
std::string makeup_of(const BoardDefinition& board) {
    std::map<int, int> counts;
    for (const int code : board.starting_pieces_array) {
        ++counts[kColour.contains(code) ? kColour.first : code];
    }
    std::string text;
    for (const auto& [code, count] : counts) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", kind_name(code), count);
    }
    return text;
}

TEST(Boards, EveryBoardKeepsItsMakeupAndObeysTheRules) {
    const LevelMaster levels(playtest::source_catalogue());
    // Has to stop the test on a mismatch, since the loop below steps through kMakeups without a
    // check of its own.
    ASSERT_EQ(levels.boards().size(), std::size(kMakeups));

    std::set<std::vector<int>> layouts;
    const Makeup* makeup = kMakeups;
    for (const BoardDefinition& board : levels.boards()) {
        SCOPED_TRACE(fmt::format("board {}", board.grid_level));
        EXPECT_EQ(board.grid_level, makeup->grid_level);
        EXPECT_EQ(makeup_of(board), makeup->cells);
        for (const auto& rule : kRules) EXPECT_TRUE(rule.obeyed_by(board)) << rule.what;
        EXPECT_TRUE(layouts.insert(board.starting_pieces_array).second) << "repeats another layout";
        ++makeup;
    }
}

}  // namespace
}  // namespace zibbo
