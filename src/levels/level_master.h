#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "levels/board_definition.h"

namespace zibbo {

/// The level catalogue: every board definition, and the order in which the levels use them. Once
/// constructed it never changes and has a board for each level from 1 to `kLevelCount`.
class LevelMaster {
public:
    /// The order table runs on well past the last world.
    static constexpr int kLevelCount = 405;
    static constexpr std::string_view kAssetName = "levels/boards.json";

    /// Reads the text of `kAssetName`. Throws std::runtime_error if it is malformed or lacks a
    /// board that a level is played on.
    explicit LevelMaster(std::string_view boards_json);

    /// The board that `level` is played on. Throws std::out_of_range outside 1 to `kLevelCount`.
    [[nodiscard]] const BoardDefinition& board_for_level(int level) const;

    /// Every stored board, including those that no level uses.
    [[nodiscard]] std::span<const BoardDefinition> boards() const { return boards_; }

private:
    std::vector<BoardDefinition> boards_;
};

}  // namespace zibbo
