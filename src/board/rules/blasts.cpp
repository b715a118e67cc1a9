/*
 * Carries out one blast in three passes. The first walks the pattern, queues the blasters it meets
 * and lists the pieces to hit; the second collects from pieces and wears down boogers; the third
 * cuts ropes, scores and removes. Because the list is complete before anything changes, each hit
 * remembers where its piece stood and follows it to where it is now.
 */
#include "board/rules/blasts.h"

#include <utility>

#include "board/rules/hits.h"

namespace zibbo::rules {
namespace {

using namespace std::chrono_literals;

// Rows count downwards, so this diagonal goes down to the right and the next one up to the right.
constexpr Cell kFalling{1, 1};
constexpr Cell kRising{-1, 1};

struct Shape {
    /// The lines through the centre, each named by the way it is walked. None: the 3 x 3 block.
    std::array<std::optional<Cell>, 4> lines;
    Pause pause;
    /// What each hit adds to the `speed` of the next.
    float stagger = 1;
};

// In the order of `Blast`.
constexpr Shape kShapes[] = {
    {{kRight}, 750ms},
    {{kDown}, 750ms},
    {{kRight, kDown}, 750ms},
    {{kFalling, kRising}, 1000ms},
    {{}, 750ms},
    {{kRight, kDown, kFalling, kRising}, 1000ms, 0.5f},
};

Cells pattern_of(const Grid& grid, const Shape& shape, Cell centre) {
    Cells pattern;
    bool has_centre = false;
    const auto visit = [&](Cell cell) {
        // Lines in different directions meet only at the centre, so this one flag is enough to
        // keep every cell in the pattern once.
        if (!grid.contains(cell) || (cell == centre && std::exchange(has_centre, true))) return;
        pattern.push_back(cell);
    };
    for (const std::optional<Cell>& way : shape.lines) {
        // Walks far enough both ways to cross the largest board from any centre; cells off the
        // grid are dropped by visit.
        for (int k = 1 - kMaxSide; way && k < kMaxSide; ++k) visit(centre + *way * k);
    }
    if (pattern.empty()) {
        // The offsets run from 0 to 2, and one step up and left turns them into -1 to 1.
        for (const Cell offset : CellRange(3, 3)) visit(centre + kUp + kLeft + offset);
    }
    return pattern;
}

struct Hit {
    Target target;
    bool is_booger = false;
};

using HitList = FixedVector<Hit, 4 * kMaxSide>;

HitList list_hits(State& state, const Cells& pattern, Listener& listener) {
    HitList hits;
    for (const Cell cell : pattern) {
        Piece& piece = state.grid[cell];
        // A blaster met here is only queued; it fires in a later step of its own.
        activate_blasters(state, piece, listener);
        if (piece.is_ordinary() || piece.is_booger()) {
            hits.push_back({state.grid.target(cell), piece.is_booger()});
        }
    }
    return hits;
}

void wear(State& state, const Hit& hit, float speed, Listener& listener) {
    // Effects are reported where the piece stood when the blast began, even if it has moved since.
    const Cell stood = hit.target.cell;
    if (hit.is_booger) {
        check_and_remove_boogers(state, stood, stood, listener);
    } else if (const auto cell = state.grid.follow(hit.target)) {
        collect(state, state.grid[*cell], stood, speed, listener);
    }
}

void clear(State& state, const Hit& hit, PieceType colour, Listener& listener) {
    const Cell stood = hit.target.cell;
    // The layer was already taken in the second pass, so only the burst is left to show.
    if (hit.is_booger) {
        listener.piece_blasted(stood, colour);
        return;
    }
    const auto cell = state.grid.follow(hit.target);
    // A piece that has gone is skipped, and one still held by its ropes stays and scores nothing.
    if (!cell || !check_and_remove_ropes(state.grid[*cell], stood, listener)) return;
    listener.piece_blasted(stood, colour);
    add_score(state, stood, kPointsPerHit, listener);
    remove_piece(state, *cell, listener);
}

}  // namespace

Pause fire_blast(State& state, Blast blast, Cell centre, Listener& listener) {
    const Shape& shape = kShapes[index_from(Blast::horizontal, blast)];
    // Read before the passes, since the centre piece may itself be removed.
    const PieceType colour = state.grid[centre].type;
    const HitList hits = list_hits(state, pattern_of(state.grid, shape, centre), listener);
    listener.blast_fired(blast, centre, colour);
    for (int i = 0; i < hits.size(); ++i) {
        // The fifth hit gets a speed of 4, or of 2 in the super crush with its stagger of 0.5.
        wear(state, hits[i], static_cast<float>(i) * shape.stagger, listener);
    }
    for (const Hit& hit : hits) clear(state, hit, colour, listener);
    return shape.pause;
}

}  // namespace zibbo::rules
