/*
 * Builds the still scenery for the board from its grid and hangs it under one new node, which it
 * returns. Mats and rim both depend on which neighbours of a cell are playable: the mats turn the
 * four answers into a mask and look a picture up by it, while the rim walks round each playable
 * cell and sets pieces on its corners. The grid is read only during the call, so a later change to
 * its holes would not show here.
 */
#include "play/backdrop.h"

#include <numbers>

#include "app/ui/widgets.h"
#include "board/board.h"

namespace zibbo {
namespace {

/// The sides on which a cell has a neighbour that is on the board and no hole.
enum Edge : unsigned { top = 1, bottom = 2, left = 4, right = 8 };

struct Tile {
    unsigned edges;
    Texture GameSlots::*picture;
};

/// Where the outline turns. Every other cell lies on the plain tile.
constexpr Tile kTiles[] = {
    {bottom | right, &GameSlots::tile_a}, {bottom, &GameSlots::tile_ab},
    {bottom | left, &GameSlots::tile_b},  {left, &GameSlots::tile_bc},
    {top | left, &GameSlots::tile_c},     {top, &GameSlots::tile_cd},
    {top | right, &GameSlots::tile_d},    {right, &GameSlots::tile_ad},
};

/// The holes whose corners are rounded off, in the order of `GameSlots::glue`.
constexpr std::array<unsigned, 9> kGlueEdges{
    top | left,           top | left | right,    top | right,
    top | bottom | right, bottom | left,         top | bottom | left,
    bottom | right,       bottom | left | right, top | bottom | left | right,
};

bool is_playable(const rules::Grid& grid, Cell cell) {
    // Neighbours of a border cell lie off the board, so the range is checked before the cell is
    // read.
    return grid.contains(cell) && !grid[cell].is_hole();
}

unsigned edges_of(const rules::Grid& grid, Cell cell) {
    const auto edge = [&](Cell way, Edge side) {
        return is_playable(grid, cell + way) ? side : 0u;
    };
    return edge(rules::kUp, top) | edge(rules::kDown, bottom) | edge(rules::kLeft, left) |
           edge(rules::kRight, right);
}

/// Null for a hole that stays bare.
const Texture* mat_under(const GameSlots& slots, const rules::Grid& grid, Cell cell) {
    const unsigned edges = edges_of(grid, cell);
    if (grid[cell].is_hole()) {
        // The mask must match whole, and each one listed has two sides that meet at a corner. A
        // hole with playable cells above and to the left has 1 + 4 = 5 and takes the first glue;
        // with them above and below it has 3, is not listed and stays bare.
        const auto* glue = std::ranges::find(kGlueEdges, edges);
        return glue == kGlueEdges.end() ? nullptr : &slots.glue.at(glue - kGlueEdges.begin());
    }
    const Tile* tile = std::ranges::find(kTiles, edges, &Tile::edges);
    return tile == std::end(kTiles) ? &slots.tile : &(slots.*tile->picture);
}

void add_mats(Node& parent, const GameSlots& slots, const Board& board) {
    Node& mats = parent.add().set({.alpha = 0.75f});
    const rules::Grid& grid = board.state().grid;
    const float side = board.geometry().spacing();
    for (const Cell cell : grid.cells()) {
        if (const Texture* mat = mat_under(slots, grid, cell)) {
            add_image(mats, *mat, board.geometry().corner_of(cell))
                .set({.width = side, .height = side});
        }
    }
}

/// Followed clockwise, every open side of a cell ends at a corner, where one piece of rim lies.
void add_rim(Node& parent, const GameSlots& slots, const Board& board) {
    constexpr std::array kClockwise{rules::kUp, rules::kRight, rules::kDown, rules::kLeft};
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    const rules::Grid& grid = board.state().grid;
    const float side = board.geometry().spacing();
    for (const Cell cell : grid.cells()) {
        if (!is_playable(grid, cell)) continue;
        for (std::size_t turns = 0; turns < kClockwise.size(); ++turns) {
            const Cell out = kClockwise[turns];
            const Cell ahead = kClockwise[(turns + 1) % kClockwise.size()];
            if (is_playable(grid, cell + out)) continue;
            const Cell across = out + ahead;
            // With the top side open, out is up and ahead is right. If the right neighbour is not
            // playable either, the outline turns round this cell; if it and the diagonal cell both
            // are, it turns inwards; otherwise it runs straight on.
            const Texture& piece = !is_playable(grid, cell + ahead)   ? slots.rim_outer
                                   : is_playable(grid, cell + across) ? slots.rim_inner
                                                                      : slots.rim_straight;
            // Half a spacing along both axes leads from the cell's centre to its corner. Two cells
            // that touch only diagonally each put an outer piece on the corner they share, half a
            // turn apart.
            const Vec2 corner =
                board.geometry().centre_of(cell) + Vec2{across.col, across.row} * side / 2;
            add_centred(parent, piece, corner)
                .set({.width = side, .height = side})
                .set({.rotation = static_cast<float>(turns) * kQuarterTurn});
        }
    }
}

}  // namespace

Node& add_backdrop(Node& parent, const GameSlots& slots, const Board& board) {
    Node& backdrop = parent.add();
    add_image(backdrop, slots.background_game).set({.width = kStageSize.x, .height = kStageSize.y});
    add_image(backdrop, slots.scoreboard_piece1, {140, 185});
    add_image(backdrop, slots.scoreboard_piece2, {10, 1060});
    add_image(backdrop, slots.scoreboard_piece3, {1545, 105});
    add_mats(backdrop, slots, board);
    add_rim(backdrop, slots, board);
    return backdrop;
}

}  // namespace zibbo
