#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/rules/listener.h"

namespace zibbo::rules {

inline std::string to_text(Cell cell) {
    return fmt::format("{}{}", cell.col, cell.row);
}

/// Cells as two digits each, column first: "00 10 20".
template <typename List>
std::string cells_text(const List& cells) {
    std::string text;
    for (const Cell cell : cells) text += (text.empty() ? "" : " ") + to_text(cell);
    return text;
}

/// Keeps what a test cannot read from the board afterwards: what was hit, and in which order.
struct Recorder : Listener {
    std::vector<Cell> pops;
    std::vector<PieceType> pop_colours;
    std::vector<Cell> bolts;
    std::vector<float> speeds;
    std::vector<int> stacks;
    Hint hint;

    void piece_added(const Piece&, Cell, int stacked) override { stacks.push_back(stacked); }
    void piece_blasted(Cell cell, PieceType colour) override {
        pops.push_back(cell);
        pop_colours.push_back(colour);
    }
    void bolt_sent(Bolt, Cell, Cell to, PieceType) override { bolts.push_back(to); }
    void colour_collected(int, Cell, float speed) override { speeds.push_back(speed); }
    void move_found(const Hint& found) override { hint = found; }
};

}  // namespace zibbo::rules
