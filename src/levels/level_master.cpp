/*
 * Loads the board definitions from JSON and maps level numbers to them. The order of board ids is
 * computed at compile time, while the boards are read and checked when a LevelMaster is
 * constructed. Looking up a level then takes its id from the order table and searches the boards
 * for it. Errors in the data surface as std::runtime_error with the asset's name in front.
 */
#include "levels/level_master.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zibbo {
namespace {

using nlohmann::json;

constexpr int kOpeningLevels = 20;
constexpr std::array kMainBlock{
    25,  28,  31,  210, 150, 204, 208, 211, 38,  120, 26,  27,  35,  39,  105, 209, 21,  411, 403,
    130, 30,  32,  33,  36,  221, 404, 408, 205, 409, 140, 213, 37,  34,  201, 220, 214, 405, 301,
    206, 223, 406, 215, 216, 202, 110, 217, 40,  212, 207, 160, 410, 407, 302, 218, 219};
// These two boards trade places from the second pass on. Board 35 is played at level 33 and board
// 30 at level 41, but level 88 has board 30 and level 96 has board 35.
constexpr int kExchangedInRepeats[] = {35, 30};

/// The board id of each level: the opening boards once, then the main block over and over.
constexpr auto kLevelOrderArray = [] {
    std::array<int, LevelMaster::kLevelCount> order{};
    std::size_t next = 0;
    for (int id = 1; id <= kOpeningLevels; ++id) order[next++] = id;
    for (const int id : kMainBlock) order[next++] = id;

    auto repeat = kMainBlock;
    std::ranges::iter_swap(std::ranges::find(repeat, kExchangedInRepeats[0]),
                           std::ranges::find(repeat, kExchangedInRepeats[1]));
    // The 20 opening boards and the block of 55 fill 75 places, and six more passes fill the other
    // 330 of the 405. The block must fit a whole number of times: a write past the end would not
    // compile, as this is a constant expression.
    while (next < order.size()) {
        for (const int id : repeat) order[next++] = id;
    }
    return order;
}();

std::vector<int> read_layout(const json& rows, const BoardDefinition& board) {
    // The shape is checked here because code_at does no bounds check. It finds column 2 of row 3
    // on a board of size 9 at index 29 of the flattened list.
    const auto is_full = [&](const json& list) { return std::ssize(list) == board.grid_size; };
    if (!is_full(rows) || !std::all_of(rows.begin(), rows.end(), is_full)) {
        throw std::runtime_error(fmt::format("{0}: the layout of board {1} is not {2} by {2}",
                                             LevelMaster::kAssetName, board.grid_level,
                                             board.grid_size));
    }
    std::vector<int> codes;
    for (const json& row : rows) {
        for (const json& code : row) codes.push_back(code.get<int>());
    }
    return codes;
}

BoardDefinition read_board(const json& source) {
    BoardDefinition board;
    // A missing key throws instead of leaving the default. The id and the grid size must be read
    // before the layout, which uses both.
    source.at("grid_level").get_to(board.grid_level);
    source.at("spacing").get_to(board.spacing);
    source.at("grid_size").get_to(board.grid_size);
    source.at("t_set").get_to(board.t_set);
    source.at("ingredient_array").get_to(board.ingredient_array);
    source.at("ingredient_threshold_array").get_to(board.ingredient_threshold_array);
    source.at("cherry_array").get_to(board.cherry_array);
    source.at("cherry_threshold_array").get_to(board.cherry_threshold_array);
    source.at("need_cherry_array").get_to(board.need_cherry_array);
    source.at("num_moves").get_to(board.num_moves);
    source.at("threshold").get_to(board.threshold);
    source.at("booger_ice").get_to(board.booger_ice);
    source.at("rope_ice").get_to(board.rope_ice);
    board.starting_pieces_array = read_layout(source.at("starting_pieces_array"), board);
    return board;
}

std::vector<BoardDefinition> read_boards(std::string_view text) {
    try {
        std::vector<BoardDefinition> boards;
        for (const json& source : json::parse(text)) boards.push_back(read_board(source));
        return boards;
    } catch (const json::exception& error) {
        // Adds the asset's name to parsing, key and type errors. The error from read_layout is not
        // a json::exception and passes through, as it already has the name.
        throw std::runtime_error(fmt::format("{}: {}", LevelMaster::kAssetName, error.what()));
    }
}

// Returns a reference into the given boards, valid as long as they are. If an id occurs twice, the
// first one wins.
const BoardDefinition& find_board(std::span<const BoardDefinition> boards, int id) {
    const auto found = std::ranges::find(boards, id, &BoardDefinition::grid_level);
    if (found == boards.end()) {
        throw std::runtime_error(
            fmt::format("{}: board {} is missing", LevelMaster::kAssetName, id));
    }
    return *found;
}

}  // namespace

LevelMaster::LevelMaster(std::string_view boards_json) : boards_(read_boards(boards_json)) {
    // A missing board must stop the launch, not the player who reaches its level.
    for (const int id : kLevelOrderArray) find_board(boards_, id);
}

const BoardDefinition& LevelMaster::board_for_level(int level) const {
    if (level < 1 || level > kLevelCount) {
        throw std::out_of_range(fmt::format("level {} is outside 1 to {}", level, kLevelCount));
    }
    // Levels count from 1 and the table from 0, so level 21 reads entry 20, board 25. The search
    // cannot fail, since the constructor has looked up the same ids.
    return find_board(boards_, kLevelOrderArray[static_cast<std::size_t>(level - 1)]);
}

}  // namespace zibbo
