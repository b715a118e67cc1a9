#pragma once

#include "app/assets/assets.h"
#include "app/ui/widgets.h"
#include "board/board.h"
#include "effects/puffs.h"

/// What the parts of the play screen share among themselves.
namespace zibbo {

constexpr Rect number_box(Vec2 top_left, float width = 100) {
    return Rect::at(top_left, {width, 100});
}

/// Where a banner or prompt waits, just out of sight.
inline Vec2 below_stage(const Texture& picture) {
    return {kStageCentre.x, kStageSize.y + picture.size().y / 2};
}

/// Twinkles across the middle of the stage.
inline void star_dust_burst(const Board& board) {
    pb::star_dust_shower(board.canvas(), {{700, 550}, {1300, 650}}, 10);
}

inline void add_goal_icon(Node& parent, const GameSlots& slots, rules::PieceType type,
                          Vec2 top_left) {
    parent.add<Piece3>(slots, type).set({.position = top_left, .width = 100, .height = 100});
}

inline const Texture& picture_of(const Assets& assets, rules::Reward reward) {
    return reward == rules::Reward::coin ? assets.core.coin : assets.game.heart;
}

/// The foot of a piece that was chosen a while ago: where it is now, or else where it was then.
inline Vec2 whereabouts(const Board& board, rules::Target target) {
    const Node* sprite = board.sprite_of(target.id);
    return sprite ? sprite->position : board.geometry().position_of(target.cell);
}

}  // namespace zibbo
