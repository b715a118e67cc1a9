#pragma once

#include <functional>

#include "board/board_picture.h"
#include "board/chocolate_tiles.h"
#include "board/rules/swaps.h"

namespace zibbo {

/// Turns the touches on pieces into a selection, a swap to try, the purchase of a chocolate tile
/// or a booster's target. It draws the selector. Whether a swap may be made is not its question.
class BoardInput : public Node {
public:
    /// Answers whether the pieces were free to swap, even if the swap was then taken back.
    using SwapHandler = std::function<bool(rules::Swap)>;
    using TargetHandler = std::function<void(rules::Target)>;

    BoardInput(Stage& stage, const GameSlots& slots, const rules::Grid& grid, BoardPicture& picture,
               ChocolateTiles& chocolate, SwapHandler try_swap);

    /// Until a touch on a piece ends, touches do nothing else; that piece is the target.
    void await_target(TargetHandler handler) { using_booster_ = std::move(handler); }

private:
    void slide_piece_new(rules::PieceId id, const Touch& touch);
    void press(Cell cell, Vec2 at);
    void run_slide_swap(Cell cell, Vec2 to);

    const rules::Grid& grid_;
    const BoardPicture& picture_;
    ChocolateTiles& chocolate_;
    SwapHandler try_swap_;
    TargetHandler using_booster_;
    Node& selector_sprite_;
    rules::PieceId first_piece_ = rules::PieceId::none;
    Vec2 start_point_;
};

}  // namespace zibbo
