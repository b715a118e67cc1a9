#pragma once

#include "app/assets/assets.h"
#include "board/rules/piece.h"

namespace zibbo {

/// The picture of one piece, a cell in size, standing on its position. It shows what it is told
/// and knows nothing of the rules; that of a hole is hidden.
class PieceSprite : public Node {
public:
    PieceSprite(Stage& stage, const Assets& assets, float spacing, const rules::Piece& piece);

    /// Catches up with the piece. Arrows, a pick-up and the pulse of a queued special stay once
    /// shown, except that a colour bomb has no arrows.
    void show(const rules::Piece& piece);

    /// Appears, falls to `y` after `delay`, squashes on landing and rebounds.
    void tween_piece(float y, Seconds time, Seconds delay, Action done);
    bool is_falling() const { return falling_; }

private:
    Image& add_layer();
    void fill_cell(Image& layer, const Texture& texture) const;
    void add_atomic_ring(const Texture& ring);
    void pulse();

    const GameSlots& slots_;
    float spacing_;
    Image& picture_ = add_layer();
    Image& arrows_ = add_layer();
    Image& pick_up_ = add_layer();
    bool falling_ = false;
    bool pulsing_ = false;
};

}  // namespace zibbo
