/*
 * Draws the grid by moving sprites toward the cells where the rules have already put the pieces.
 * The grid is only read: each call of `move_pieces` compares the sprites of loose pieces with
 * their cells, then steps them up or sideways, or starts a timed fall. Sprites are keyed by piece
 * id and so follow a piece from cell to cell, while ice and ropes belong to a cell and are kept in
 * `covers_`.
 */
#include "board/board_picture.h"

#include <algorithm>

namespace zibbo {
namespace {

constexpr float kSlideFrames = 5;

constexpr Seconds kSwipeDelay = 0.01s;
constexpr Seconds kSwipeFall = 0.1s;
constexpr Seconds kTopRowFall = 0.3s;
/// Each row further down starts this much sooner, and falls this much longer.
constexpr Seconds kRowStagger = 0.01s;

// The last step is cut short to land exactly on `to`: with a step of 20, going to 100 leads from
// 50 to 70, but from 90 to 100. `move_piece` relies on this when it compares positions for
// equality.
float step_toward(float from, float to, float step) {
    return std::clamp(to, from - step, from + step);
}

}  // namespace

BoardPicture::BoardPicture(Stage& stage, const Assets& assets, const rules::Grid& grid,
                           float spacing)
    : Node(stage), assets_(assets), grid_(grid), geometry_(grid.cols(), grid.rows(), spacing) {
    ice_sprite_.touchable = false;
    for (const Cell cell : grid.cells()) add_sprite(grid[cell], cell);
    // A second pass, so that the ropes are added after all the pieces and lie over them.
    for (const Cell cell : grid.cells()) {
        show_ice(cell, grid.ice(cell));
        if (grid[cell].is_tied()) add_rope(cell);
    }
}

PieceSprite* BoardPicture::sprite_of(rules::PieceId id) const {
    const auto found = sprites_.find(id);
    return found == sprites_.end() ? nullptr : found->second;
}

void BoardPicture::add_above(const rules::Piece& piece, int col, int stacked) {
    // Rows above the grid are negative: the first piece waits in row -1, and one with two below it
    // in row -3.
    add_sprite(piece, {col, -1 - stacked}).visible = false;
}

void BoardPicture::remove_piece(rules::PieceId id) {
    // The id must still have a sprite. Taking it out of the map makes `sprite_of` answer null from
    // here on.
    PieceSprite& sprite = *sprites_.extract(id).mapped();
    // Its fall will never report its end, and it may have been the last one running.
    if (sprite.is_falling()) please_wait2_ = false;
    sprite.remove();
}

void BoardPicture::show_ice(Cell cell, int layers) {
    Handle<Image>& ice = cover_of(cell).ice;
    if (ice) ice->remove();
    if (layers == 0) return;
    // One layer uses the first picture, at index 0.
    ice = ice_sprite_.add<Image>(assets_.game.ice.at(layers - 1));
    cover_cell(*ice, cell);
}

void BoardPicture::show_ropes(Cell cell, int layers) {
    // Only cells that were tied when the picture was built have a rope, so this must not be called
    // for others.
    Rope& rope = *cover_of(cell).rope;
    if (layers == 0) {
        rope.remove();
    } else {
        rope.set_frame(layers);
    }
}

bool BoardPicture::move_pieces() {
    bool made_move = false;
    for (const Cell cell : grid_.cells()) {
        // Every loose piece gets its step in the same frame; the result does not end the loop
        // early.
        if (grid_[cell].is_loose() && move_piece(cell)) made_move = true;
    }
    return made_move;
}

PieceSprite& BoardPicture::add_sprite(const rules::Piece& piece, Cell cell) {
    auto& sprite = game_sprite_.add<PieceSprite>(assets_, geometry_.spacing(), piece);
    sprite.position = geometry_.position_of(cell);
    // The id is captured rather than the cell, which changes as the piece moves. `piece_touched_`
    // is looked up at each touch, so the handler can be set after the sprites exist.
    sprite.on_touch([this, id = piece.id](const Touch& touch) { piece_touched_(id, touch); });
    sprites_.emplace(piece.id, &sprite);
    return sprite;
}

void BoardPicture::add_rope(Cell cell) {
    Rope& rope = game_sprite_.add<Rope>(assets_.game, grid_[cell].rope_type);
    cover_cell(rope, cell);
    cover_of(cell).rope = rope;
}

bool BoardPicture::move_piece(Cell cell) {
    PieceSprite& sprite = *sprites_.at(grid_[cell].id);
    Vec2& at = sprite.position;
    const Vec2 home = geometry_.position_of(cell);
    if (at == home) return false;

    // A cell's width takes five frames: 20 a frame at a spacing of 100.
    const float step = geometry_.spacing() / kSlideFrames;
    if (at.y > home.y) {
        at.y = step_toward(at.y, home.y, step);
    } else if (at.y == home.y) {
        // Sideways motion waits until the height is right.
        at.x = step_toward(at.x, home.x, step);
    } else if (!sprite.is_falling()) {
        // A fall runs as a tween of its own, so it is started once and then left alone until it
        // ends.
        start_fall(sprite, cell);
    }
    return true;
}

void BoardPicture::start_fall(PieceSprite& sprite, Cell cell) {
    const bool swiped = std::ranges::count(current_swipers_, grid_[cell].id) > 0;
    // In a grid of 8 rows, the top row waits 0.08s and falls for 0.3s, and the bottom row waits
    // 0.01s and falls for 0.37s. Delay and fall add up to 0.38s in both, so unswiped pieces that
    // start in one frame arrive together.
    const Seconds time = swiped ? kSwipeFall : kTopRowFall + cell.row * kRowStagger;
    const Seconds delay = swiped ? kSwipeDelay : (grid_.rows() - cell.row) * kRowStagger;
    please_wait2_ = true;
    sprite.tween_piece(geometry_.position_of(cell).y, time, delay,
                       [this] { please_wait2_ = false; });
}

void BoardPicture::cover_cell(Node& picture, Cell cell) const {
    const float side = geometry_.spacing();
    picture.set({.position = geometry_.corner_of(cell), .width = side, .height = side});
}

}  // namespace zibbo
