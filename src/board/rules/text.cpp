/*
 * Reads a board from text and writes one back. The text is cut into rows and words; each word is a
 * piece name followed by marks, which change the piece once it has been placed. Reading also fills
 * the special queue and the atomic cell, while writing covers the grid alone, so scores, goals and
 * the order of the queue are not kept.
 */
#include "board/rules/text.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zibbo::rules {
namespace {

struct Name {
    std::string_view text;
    PieceType type;
};

using enum PieceType;

// "B" stands after the longer names that begin with it, because the first that fits is taken.
constexpr Name kNames[] = {
    {"o", orange},
    {"y", yellow},
    {"g", green},
    {"b", blue},
    {"p", purple},
    {"r", red},
    {"@", colour_bomb},
    {".", empty},
    {"#", hole},
    {"1", item1},
    {"2", item2},
    {"3", item3},
    {"4", item4},
    {"B4", booger4},
    {"B3", booger3},
    {"B2", booger2},
    {"B", booger1},
    {"C1", choco_cookie},
    {"C2", choco_horizontal},
    {"C3", choco_vertical},
    {"C4", choco_cross},
    {"C5", choco_diagonal},
    {"C6", choco_center_bomb},
    {"A1", atomic_red},
    {"A2", atomic_blue},
    {"A3", atomic_purple},
    {"A4", atomic_green},
    {"A5", atomic_pink},
};

// The order is that of `Special` from `horizontal` on, because a mark's position is turned into
// the kind and back: `+`, at position 2, stands for the kind two places after `horizontal`.
constexpr std::string_view kBlasterMarks = "-|+x*";

using Row = std::vector<std::string>;

// A slash and a line break both end a row, and blank rows are dropped, so "r y / g b /" gives two
// rows of two words.
std::vector<Row> split(std::string text) {
    std::ranges::replace(text, '/', '\n');
    std::istringstream lines(text);
    std::vector<Row> rows;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        const Row row(std::istream_iterator<std::string>(words), {});
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

void read_mark(Grid& grid, Cell cell, char mark) {
    Piece& piece = grid[cell];
    switch (mark) {
        case '!': piece.activated = piece.temp_activated = true; return;
        case '$': piece.coin = true; return;
        case '^': piece.life = true; return;
        case '~': ++piece.rope_type; return;
        case '_': grid.set_ice(cell, grid.ice(cell) + 1); return;
        default: break;
    }
    const auto kind = kBlasterMarks.find(mark);
    if (kind == std::string_view::npos) {
        throw std::invalid_argument(std::string("unknown mark on a board: ") + mark);
    }
    piece.bonus = nth_from(Special::horizontal, static_cast<int>(kind));
}

void read_cell(State& state, Cell cell, const std::string& word) {
    const Name* name =
        std::ranges::find_if(kNames, [&](const Name& n) { return word.starts_with(n.text); });
    if (name == std::end(kNames)) throw std::invalid_argument("unknown piece on a board: " + word);
    if (name->type != empty) state.grid.add_piece(cell, name->type);

    Piece& piece = state.grid[cell];
    if (piece.is_colour_bomb()) piece.bonus = Special::star;
    // What follows the name is read mark by mark, and ropes and ice add up: "r+~~_" is an "r" with
    // a blaster kind, two ropes and one layer of ice.
    for (const char mark : word.substr(name->text.size())) read_mark(state.grid, cell, mark);
    // An activated piece goes into the queue; an atomic piece is remembered by its cell only while
    // it has not been set off.
    if (piece.activated) {
        state.activated_array.push_back(piece.id);
    } else if (piece.is_atomic()) {
        state.atomic_cell = cell;
    }
}

std::string cell_text(const Grid& grid, Cell cell) {
    const Piece& piece = grid[cell];
    // A new piece type needs an entry in `kNames` before it can be written, because the entry
    // found is read directly.
    std::string text(std::ranges::find(kNames, piece.type, &Name::type)->text);
    if (piece.is_blaster()) text += kBlasterMarks[index_from(Special::horizontal, piece.bonus)];
    if (piece.activated) text += '!';
    if (piece.coin) text += '$';
    if (piece.life) text += '^';
    return text.append(piece.rope_type, '~').append(grid.ice(cell), '_');
}

}  // namespace

State state_from_text(std::string_view text) {
    const std::vector<Row> rows = split(std::string(text));
    const auto is_misfit = [&](const Row& row) {
        return row.size() != rows.front().size() || row.size() > kMaxSide;
    };
    // The test for no rows has to come first, since `is_misfit` compares with the front row. Past
    // this point each cell of the grid has a word at its row and column.
    if (rows.empty() || rows.size() > kMaxSide || std::ranges::any_of(rows, is_misfit)) {
        throw std::invalid_argument("a board is a rectangle of 1 to 9 cells a side");
    }
    State state{.grid = Grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size())),
                .t_set = {orange, yellow, green, blue, purple, red}};
    for (const Cell cell : state.grid.cells()) read_cell(state, cell, rows[cell.row][cell.col]);
    return state;
}

std::string to_text(const Grid& grid) {
    std::string text;
    for (int row = 0; row < grid.rows(); ++row) {
        if (row > 0) text += " / ";
        for (int col = 0; col < grid.cols(); ++col) {
            if (col > 0) text += ' ';
            text += cell_text(grid, {col, row});
        }
    }
    return text;
}

}  // namespace zibbo::rules
