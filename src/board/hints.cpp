/*
 * Shows markers on remembered pieces after five idle seconds. Pieces are kept by id, not by cell,
 * so the markers find them even if they have moved since.
 */
#include "board/hints.h"

namespace zibbo {
namespace {

constexpr Seconds kIdleTime = 5s;

}  // namespace

Hints::Hints(Stage& stage, const GameSlots& slots, const rules::Grid& grid,
             const BoardPicture& picture)
    : Node(stage), slots_(slots), grid_(grid), picture_(picture) {
    touchable = false;
}

void Hints::point_at(const rules::Hint& cells) {
    hint_array_.clear();
    for (const Cell cell : cells) hint_array_.push_back(grid_[cell].id);
}

void Hints::start_hint() {
    hint_timer_.cancel();
    hint_timer_ = after(kIdleTime, [this] { show_hint(); });
}

void Hints::show_hint() {
    const float side = picture_.geometry().spacing();
    for (const rules::PieceId id : hint_array_) {
        const PieceSprite* piece = picture_.sprite_of(id);
        // A remembered piece may have been removed before the timer fired.
        if (!piece) continue;
        add<Image>(slots_.hinter.front())
            .anchor({0.5, 1})
            .set({.position = piece->position, .width = side, .height = side});
    }
}

void Hints::stop_hint() {
    remove_children();
    // After this a restarted timer shows nothing until point_at names new pieces.
    hint_array_.clear();
    hint_timer_.cancel();
}

}  // namespace zibbo
