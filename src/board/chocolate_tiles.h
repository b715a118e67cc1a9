#pragma once

#include <functional>
#include <vector>

#include "board/geometry.h"
#include "board/rules/grid.h"
#include "effects/canvas.h"

namespace zibbo {

class Board;
class Game;

/// Sells a board's chocolate tiles. A bought tile sends three fire trails, one after another, that
/// turn ordinary pieces into specials while play goes on, and is then handed over as spent. It is
/// sold once, and only while there is a piece to convert.
class ChocolateTiles : public Node {
public:
    using SpentHandler = std::function<void(rules::PieceId)>;

    ChocolateTiles(Stage& stage, Game& game, Board& board, SpentHandler spent);

    /// Shows the tile's price in a bubble, which stays until a trail lands.
    void hover_choco_tiles(Cell tile);
    void hide_price();
    /// Buys the tile if the player can afford it.
    void activate_choco_tiles(Cell tile);

private:
    bool is_for_sale(Cell tile) const;
    int price_of(Cell tile) const;
    void run_choco_tiles(Cell tile, const rules::Targets& pool);
    void change_choco(rules::PieceId target, rules::Special gift);

    Game& game_;
    Board& board_;
    SpentHandler spent_;
    Canvas canvas_;
    Node& choco_prompt_;
    Text& choco_prompt_text_;
    std::vector<rules::PieceId> bought_;
};

}  // namespace zibbo
