#pragma once

#include <array>
#include <functional>
#include <unordered_map>

#include "board/clips.h"
#include "board/geometry.h"
#include "board/piece_sprite.h"
#include "board/rules/grid.h"

namespace zibbo {

/// What the player sees of a grid: the ice, and over it the pieces and their ropes. It is told of
/// every change but of no move; `move_pieces` takes each sprite toward the cell that holds its
/// piece.
class BoardPicture : public Node {
public:
    using PieceTouchHandler = std::function<void(rules::PieceId, const Touch&)>;

    BoardPicture(Stage& stage, const Assets& assets, const rules::Grid& grid, float spacing);

    const BoardGeometry& geometry() const { return geometry_; }
    /// The layer of the pieces: what is added to it lies over those that are there, and under the
    /// ones that come later.
    Node& game_sprite() const { return game_sprite_; }
    /// Null once the piece has gone.
    PieceSprite* sprite_of(rules::PieceId id) const;
    void on_piece_touch(PieceTouchHandler handler) { piece_touched_ = std::move(handler); }

    /// The piece waits hidden above its column, on top of `stacked` others.
    void add_above(const rules::Piece& piece, int col, int stacked);
    void remove_piece(rules::PieceId id);
    void show_ice(Cell cell, int layers);
    void show_ropes(Cell cell, int layers);

    /// These two fall fast from now on, which is what makes an upright swap look like one.
    void set_swipers(rules::PieceId first, rules::PieceId second) {
        current_swipers_ = {first, second};
    }

    /// One frame of motion. Answers whether any piece is still out of its cell.
    bool move_pieces();
    /// Set when a fall starts and cleared when any fall ends, so a step may begin while the
    /// slower pieces still rebound.
    bool please_wait2() const { return please_wait2_; }

private:
    struct Cover {
        Handle<Image> ice;
        Handle<Rope> rope;
    };

    PieceSprite& add_sprite(const rules::Piece& piece, Cell cell);
    void add_rope(Cell cell);
    bool move_piece(Cell cell);
    void start_fall(PieceSprite& sprite, Cell cell);
    void cover_cell(Node& picture, Cell cell) const;
    Cover& cover_of(Cell cell) { return covers_.at(cell.col).at(cell.row); }

    const Assets& assets_;
    const rules::Grid& grid_;
    BoardGeometry geometry_;
    Node& ice_sprite_ = add();
    Node& game_sprite_ = add();
    std::unordered_map<rules::PieceId, PieceSprite*> sprites_;
    std::array<std::array<Cover, rules::kMaxSide>, rules::kMaxSide> covers_;
    std::array<rules::PieceId, 2> current_swipers_{};
    PieceTouchHandler piece_touched_;
    bool please_wait2_ = false;
};

}  // namespace zibbo
