#pragma once

#include <string>
#include <string_view>

#include "board/rules/state.h"

/// Boards as text, for tests and for reports of a board gone wrong. Rows are separated by `/` or
/// by line ends, and cells by spaces. A cell is one of
///
///     o y g b p r   the six colours      @        a colour bomb     .  empty
///     1 2 3 4       the drop items       B B2-B4  a booger          #  a hole
///     C1-C6         a chocolate tile     A1-A5    an atomic piece
///
/// followed by any of these marks, in this order:
///
///     - | + x *   a horizontal, vertical, cross, diagonal or 3 x 3 blaster
///     !  queued      $  a coin      ^  a heart      ~  a rope layer      _  an ice layer
namespace zibbo::rules {

/// A board without goals that refills from all six colours. Queued pieces join the special queue
/// in board order. Throws `std::invalid_argument` for a text that is no board.
State state_from_text(std::string_view text);

/// On one line, with " / " between the rows.
std::string to_text(const Grid& grid);

}  // namespace zibbo::rules
