#include "play/backdrop.h"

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

unsigned edges_of(const rules::Grid& grid, Cell cell) {
    const auto edge = [&](Cell way, Edge side) {
        return grid.contains(cell + way) && !grid[cell + way].is_hole() ? side : 0u;
    };
    return edge(rules::kUp, top) | edge(rules::kDown, bottom) | edge(rules::kLeft, left) |
           edge(rules::kRight, right);
}

/// Null for a hole that stays bare.
const Texture* mat_under(const GameSlots& slots, const rules::Grid& grid, Cell cell) {
    const unsigned edges = edges_of(grid, cell);
    if (grid[cell].is_hole()) {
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

}  // namespace

Node& add_backdrop(Node& parent, const GameSlots& slots, const Board& board) {
    Node& backdrop = parent.add();
    add_image(backdrop, slots.background_game).set({.width = kStageSize.x, .height = kStageSize.y});
    add_image(backdrop, slots.scoreboard_piece1, {140, 185});
    add_image(backdrop, slots.scoreboard_piece2, {10, 1060});
    add_image(backdrop, slots.scoreboard_piece3, {1545, 105});
    add_mats(backdrop, slots, board);
    return backdrop;
}

}  // namespace zibbo
