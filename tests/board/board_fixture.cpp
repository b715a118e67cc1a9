/*
 * Supplies the helpers with which board tests lay out a position, play on it and compare the
 * picture with the rules. A test lays a board from text, swaps by tapping, steps until rest and
 * then checks the sprites against the grid.
 */
#include "board/board_fixture.h"

#include <fmt/core.h>

namespace zibbo::test {
namespace {

template <class T>
int count_below(const Node& node) {
    // The node itself counts too, as do types derived from T.
    int count = dynamic_cast<const T*>(&node) ? 1 : 0;
    for (const auto& child : node.children()) count += count_below<T>(*child);
    return count;
}

}  // namespace

BoardSetup BoardTest::setup_of(std::string_view text, std::initializer_list<std::uint8_t> draws) {
    BoardSetup setup{.state = rules::state_from_text(text), .spacing = kSpacing};
    setup.state.random.script(draws);
    return setup;
}

void BoardTest::lay(const BoardSetup& setup) {
    if (board) board->remove();
    board = game.mother_sprite.add<Board>(game, setup, screen);
    player.step();
    // Cleared after the step, so sounds made by the new board's first frame are forgotten as well.
    device.audio.played.clear();
}

std::string BoardTest::cells_showing(std::string_view picture) const {
    const std::vector<Image*> images = player.visible(picture);
    std::string cells;
    // Going by cells gives the order of the grid, whatever the order of the images. A picture more
    // than 1 off a centre is not listed.
    for (const Cell cell : grid().cells()) {
        for (const Image* image : images) {
            if ((centre_on_stage(*image) - centre(cell)).length() > 1) continue;
            cells += fmt::format("{}{}{}", cells.empty() ? "" : " ", cell.col, cell.row);
        }
    }
    return cells;
}

void BoardTest::swap(Cell from, Cell to) {
    tap(from);
    tap(to);
}

int BoardTest::steps_until(const std::function<bool()>& condition) {
    // The count goes up before each check, so a condition that already holds gives 0.
    int steps = -1;
    player.wait_until([&] { return ++steps, condition(); }, 300s);
    return steps;
}

testing::AssertionResult BoardTest::is_drawn_as_it_is() const {
    for (const Cell cell : grid().cells()) {
        const Node* sprite = board->sprite_of(id_at(cell));
        if (!sprite || sprite->position != board->geometry().position_of(cell) ||
            sprite->visible == grid()[cell].is_hole()) {
            return testing::AssertionFailure()
                   << "cell " << cell.col << ',' << cell.row << " is drawn wrongly: " << text();
        }
    }
    const auto ice = [this](std::string_view name) { return std::ssize(player.visible(name)); };
    if (count_below<PieceSprite>(*board) != grid().cols() * grid().rows() ||
        count_below<Rope>(*board) != grid().select(&rules::Piece::is_tied).size() ||
        ice("ice1") != grid().iced_cells(3) || ice("ice1") + ice("ice2") != grid().iced_cells(2) ||
        ice("ice1") + ice("ice2") + ice("ice3") != grid().iced_cells(1)) {
        return testing::AssertionFailure()
               << "a piece, rope or ice is stray or missing: " << text();
    }
    return testing::AssertionSuccess();
}

}  // namespace zibbo::test
