/*
 * Follows the touches that the picture reports and decides what each one means. A waiting booster
 * comes first and swallows everything until a touch ends. Otherwise a press selects a piece or
 * completes a pair, and a drag from `start_point_` becomes a swap with the neighbour on that side.
 * Both ways of swapping end in `try_swap_`, and the selection is cleared before the call.
 */
#include "board/board_input.h"

#include <cmath>
#include <utility>

namespace zibbo {
namespace {

using rules::PieceId;

/// A drag must be longer than this along one axis to be a swipe.
constexpr float kSwipeAmplitude = 20;

// The longer axis wins, and a tie counts as sideways. A drag of (5, -24) gives one cell up, (30,
// -25) one cell right, and (0, 20) nothing, since the limit itself is too short.
std::optional<Cell> swipe_direction(Vec2 dragged) {
    const bool upright = std::abs(dragged.y) > std::abs(dragged.x);
    const float amplitude = upright ? dragged.y : dragged.x;
    if (std::abs(amplitude) <= kSwipeAmplitude) return std::nullopt;
    return (upright ? rules::kDown : rules::kRight) * (amplitude > 0 ? 1 : -1);
}

}  // namespace

BoardInput::BoardInput(Stage& stage, const GameSlots& slots, const rules::Grid& grid,
                       BoardPicture& picture, ChocolateTiles& chocolate, SwapHandler try_swap)
    : Node(stage),
      grid_(grid),
      picture_(picture),
      chocolate_(chocolate),
      try_swap_(std::move(try_swap)),
      selector_sprite_(add<Image>(slots.selector)) {
    // This node lies over the pieces, so it must let touches through to them.
    touchable = false;
    const float side = picture.geometry().spacing();
    selector_sprite_.anchor({0.5, 1}).set({.width = side, .height = side});
    selector_sprite_.visible = false;
    picture.on_piece_touch([this](PieceId id, const Touch& touch) { slide_piece_new(id, touch); });
}

void BoardInput::slide_piece_new(PieceId id, const Touch& touch) {
    const Cell cell = grid_.find(id).value();
    if (using_booster_) {
        // The handler is taken out before it is called, so it may ask for another target.
        if (touch.phase == Phase::ended) std::exchange(using_booster_, nullptr)({id, cell});
    } else if (touch.phase == Phase::began) {
        press(cell, touch.position);
    } else if (touch.phase == Phase::moved) {
        run_slide_swap(cell, touch.position);
    } else if (touch.phase == Phase::hover && grid_[cell].is_chocolate()) {
        chocolate_.hover_choco_tiles(cell);
    }
}

void BoardInput::press(Cell cell, Vec2 at) {
    const PieceId id = grid_[cell].id;
    start_point_ = at;
    selector_sprite_.position = picture_.sprite_of(id)->position;
    selector_sprite_.visible = true;
    if (grid_[cell].is_chocolate()) {
        chocolate_.activate_choco_tiles(cell);
        return;
    }

    // The old selection is cleared in any case. Pressing A and then B tries that pair and leaves
    // nothing selected; pressing A twice just drops it.
    const PieceId selected = std::exchange(first_piece_, PieceId::none);
    if (selected == PieceId::none) {
        first_piece_ = id;
    } else if (selected != id) {
        selector_sprite_.visible = false;
        // The selection is kept as an id because the piece may have moved or gone since it was
        // pressed.
        if (const auto from = grid_.find(selected)) try_swap_({*from, cell});
    }
}

void BoardInput::run_slide_swap(Cell cell, Vec2 to) {
    const std::optional<Cell> direction = swipe_direction(to - start_point_);
    if (!direction) return;
    first_piece_ = PieceId::none;
    // The neighbour may lie off the grid, so it is not read here. After a refusal `start_point_`
    // stays, and the next move of the same drag tries again.
    if (try_swap_({cell, cell + *direction})) selector_sprite_.visible = false;
}

}  // namespace zibbo
