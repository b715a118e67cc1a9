#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace zibbo {

/// The level layout codes: what the first fill makes in a cell. A code below `kIce.first`, other
/// than the hole, and the code of an atomic piece are also the type code of the piece made.
namespace layout_code {

/// Consecutive codes of one family.
struct Range {
    int first;
    int last;

    [[nodiscard]] constexpr bool contains(int code) const { return code >= first && code <= last; }
    /// Counts from 1: the layers of a booger, ice or rope code.
    [[nodiscard]] constexpr int ordinal(int code) const { return code - first + 1; }
};

inline constexpr int kHole = 0;
inline constexpr Range kColour{1, 6};
inline constexpr int kColourBomb = 10;
inline constexpr Range kDropItem{11, 14};
inline constexpr Range kBooger{21, 24};
inline constexpr Range kChocolateTile{41, 46};
inline constexpr Range kIce{51, 53};
inline constexpr Range kRope{61, 62};
inline constexpr Range kAtomic{71, 75};
inline constexpr int kRandom = 99;

/// Whether the cell's colour is drawn from the colour set anew at every fill.
[[nodiscard]] constexpr bool is_random(int code) {
    return code == kRandom || kIce.contains(code) || kRope.contains(code);
}

}  // namespace layout_code

inline constexpr std::size_t kGoalSlots = 4;

/// The stored description of one board: its shape, its goals and its starting layout. A board has
/// either colour goals ("ingredients") or drop-item goals ("cherries"); slots beyond its goals hold
/// 0 and false.
struct BoardDefinition {
    int grid_level = 0;      ///< The board's id.
    int spacing = 0;         ///< Cell pitch in stage units, before the screen size adjustment.
    int grid_size = 0;       ///< Columns, and rows.
    std::vector<int> t_set;  ///< The colours drawn from; one listed twice comes twice as often.
    std::vector<int> ingredient_array;                         ///< Colours to clear, by slot.
    std::array<int, kGoalSlots> ingredient_threshold_array{};  ///< How many of each.
    std::vector<int> cherry_array;                             ///< Items to bring down, by slot.
    std::array<int, kGoalSlots> cherry_threshold_array{};      ///< How many of each.
    std::array<bool, kGoalSlots> need_cherry_array{};          ///< Slots owed an item at the start.
    int num_moves = 0;                       ///< Base allowance, which the play screen adjusts.
    int threshold = 0;                       ///< The score to reach.
    int booger_ice = 0;                      ///< Ice layers under every booger.
    int rope_ice = 0;                        ///< Ice layers under every rope.
    std::vector<int> starting_pieces_array;  ///< Layout codes, row by row from the top left.

    [[nodiscard]] int code_at(int col, int row) const {
        const int index = col + row * grid_size;
        return starting_pieces_array[static_cast<std::size_t>(index)];
    }

    bool operator==(const BoardDefinition&) const = default;
};

}  // namespace zibbo
