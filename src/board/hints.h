#pragma once

#include <vector>

#include "board/board_picture.h"
#include "board/rules/possible_moves.h"

namespace zibbo {

/// The markers that point out a move to an idle player, and the timer that brings them. Markers
/// go where the pieces are at that moment and stay there until `stop_hint`.
class Hints : public Node {
public:
    Hints(Stage& stage, const GameSlots& slots, const rules::Grid& grid,
          const BoardPicture& picture);

    /// Remembers the pieces now in these cells for the next showing.
    void point_at(const rules::Hint& cells);

    /// Restarts the timer, which fires once.
    void start_hint();
    void show_hint();
    /// Removes the markers, forgets the pieces and stops the timer.
    void stop_hint();

private:
    const GameSlots& slots_;
    const rules::Grid& grid_;
    const BoardPicture& picture_;
    std::vector<rules::PieceId> hint_array_;
    Task hint_timer_;
};

}  // namespace zibbo
