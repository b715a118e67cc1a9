#pragma once

#include <cstdint>

namespace zibbo::rules {

/// Names one piece for the whole attempt, wherever it moves and whatever it becomes. An id is
/// never given twice, so that of a piece that has gone finds nothing.
enum class PieceId : std::uint32_t { none };

/// The values are the piece type codes of the level catalogue.
enum class PieceType : std::uint8_t {
    empty = 0,
    orange = 1,
    yellow,
    green,
    blue,
    purple,
    red,
    colour_bomb = 10,
    item1 = 11,
    item2,
    item3,
    item4,
    booger1 = 21,
    booger2,
    booger3,
    booger4,
    choco_cookie = 41,
    choco_horizontal,
    choco_vertical,
    choco_cross,
    choco_diagonal,
    choco_center_bomb,
    atomic_red = 71,
    atomic_blue,
    atomic_purple,
    atomic_green,
    atomic_pink,
    hole = 201,
};

enum class Special : std::uint8_t {
    none,
    horizontal,
    vertical,
    cross,
    diagonal,
    center_bomb,
    star,
    atomic_red,
    atomic_blue,
    atomic_purple,
    atomic_green,
    atomic_pink,
};

constexpr int code_of(PieceType type) {
    return static_cast<int>(type);
}

/// The place of `member` in the family that begins with `first`, for looking it up in a table.
template <typename Enum>
constexpr int index_from(Enum first, Enum member) {
    return static_cast<int>(member) - static_cast<int>(first);
}

/// The member `index` places after `first`.
template <typename Enum>
constexpr Enum nth_from(Enum first, int index) {
    return static_cast<Enum>(static_cast<int>(first) + index);
}

/// What stands in a cell. A default piece is the emptiness between a removal and its refill, and
/// belongs to none of the classes below.
struct Piece {
    PieceId id = PieceId::none;
    PieceType type = PieceType::empty;
    Special bonus = Special::none;
    /// Rope layers.
    std::uint8_t rope_type = 0;
    /// Waits in the special queue.
    bool activated = false;
    /// Has been queued at some time; runs never remove such a piece.
    bool temp_activated = false;
    bool coin = false;
    bool life = false;

    bool is_empty() const { return type == PieceType::empty; }
    bool is_plain() const { return is_between(PieceType::orange, PieceType::red); }
    bool is_colour_bomb() const { return type == PieceType::colour_bomb; }
    bool is_drop_item() const { return is_between(PieceType::item1, PieceType::item4); }
    bool is_booger() const { return is_between(PieceType::booger1, PieceType::booger4); }
    bool is_chocolate() const {
        return is_between(PieceType::choco_cookie, PieceType::choco_center_bomb);
    }
    bool is_atomic() const { return is_between(PieceType::atomic_red, PieceType::atomic_pink); }
    bool is_hole() const { return type == PieceType::hole; }

    /// Forms runs, and swaps and falls unless it is tied.
    bool is_loose() const { return is_between(PieceType::orange, PieceType::item4); }
    /// Never moves, and shields the ice under it.
    bool is_fixed() const { return type >= PieceType::booger1; }
    bool is_tied() const { return rope_type > 0; }
    bool is_movable() const { return is_loose() && !is_tied(); }

    bool has_kind() const { return bonus != Special::none; }
    /// A plain piece without a special kind.
    bool is_ordinary() const { return is_plain() && !has_kind(); }
    /// A plain piece with arrows, which blasts a pattern when it fires.
    bool is_blaster() const { return has_kind() && bonus <= Special::center_bomb; }

private:
    bool is_between(PieceType first, PieceType last) const { return type >= first && type <= last; }
};

}  // namespace zibbo::rules
