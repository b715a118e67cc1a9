/*
 * Checks which board each level gets, that every field is read, and that bad levels and damaged
 * catalogues are refused with a useful message. The tests read the catalogue from the source tree,
 * and their expected numbers are tied to its present content.
 */
#include "levels/level_master.h"

#include <set>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtest/source_catalogue.h"

namespace zibbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class LevelMasterTest : public testing::Test {
protected:
    const LevelMaster levels{playtest::source_catalogue()};
};

TEST_F(LevelMasterTest, PlaysTheOpeningBoardsOnceAndThenRepeatsTheMainBlock) {
    // Levels 21 to 75 form a block of 55 that then repeats. Level 88 is level 33 one block later,
    // and 143 is two blocks later. From the first repeat on, boards 35 and 30 have changed places.
    // The table ends after seven rounds of the block, at 20 + 7 * 55 = 405.
    const struct {
        const char* what;
        int level;
        int board;
    } cases[] = {
        {"first level", 1, 1},
        {"last opening level", 20, 20},
        {"main block begins", 21, 25},
        {"before the exchange", 33, 35},
        {"before the exchange", 41, 30},
        {"main block ends", 75, 219},
        {"first repeat begins", 76, 25},
        {"exchanged in the first repeat", 88, 30},
        {"exchanged in the first repeat", 96, 35},
        {"still exchanged in the second", 143, 30},
        {"still exchanged in the second", 151, 35},
        {"last level of the last world", 269, 409},
        {"beyond the last world", 270, 140},
        {"end of the table", 405, 219},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(levels.board_for_level(test.level).grid_level, test.board) << test.what;
    }
}

TEST_F(LevelMasterTest, LeavesOnlyTheSpareBoardsUnplayed) {
    std::set<int> unplayed;
    // Starts from all boards and strikes out each one that some level uses. Striking out a board
    // twice does no harm.
    for (const BoardDefinition& board : levels.boards()) unplayed.insert(board.grid_level);
    for (int level = 1; level <= LevelMaster::kLevelCount; ++level) {
        unplayed.erase(levels.board_for_level(level).grid_level);
    }
    // The set is sorted, so the expected numbers must stay in ascending order.
    EXPECT_THAT(unplayed, ElementsAre(22, 23, 24, 29, 100, 203, 222, 224, 303, 304, 401, 402));
}

TEST_F(LevelMasterTest, RefusesLevelsOutsideTheTable) {
    // Levels count from 1, so 0 and 406 are the nearest values outside the table.
    for (const int level : {-1, 0, 406}) {
        EXPECT_THROW((void)levels.board_for_level(level), std::out_of_range) << level;
    }
}

TEST_F(LevelMasterTest, ReadsEveryField) {
    const BoardDefinition& roped = levels.board_for_level(14);
    EXPECT_EQ(roped.spacing, 90);
    EXPECT_EQ(roped.grid_size, 9);
    EXPECT_THAT(roped.t_set, ElementsAre(3, 2, 5, 6, 1));
    EXPECT_THAT(roped.ingredient_array, ElementsAre(3, 6, 2, 5));
    EXPECT_THAT(roped.ingredient_threshold_array, ElementsAre(30, 30, 30, 30));
    EXPECT_EQ(roped.num_moves, 40);
    EXPECT_EQ(roped.threshold, 10000);
    EXPECT_EQ(roped.booger_ice, 0);
    EXPECT_EQ(roped.rope_ice, 1);
    // The column comes first, then the row.
    EXPECT_EQ(roped.code_at(4, 5), layout_code::kColourBomb);
    EXPECT_EQ(levels.board_for_level(13).booger_ice, 2);

    const BoardDefinition& dropping = levels.board_for_level(37);
    EXPECT_THAT(dropping.ingredient_array, IsEmpty());
    EXPECT_THAT(dropping.cherry_array, ElementsAre(13, 14));
    EXPECT_THAT(dropping.cherry_threshold_array, ElementsAre(4, 4, 0, 0));
    EXPECT_THAT(dropping.need_cherry_array, ElementsAre(true, true, false, false));
}

TEST_F(LevelMasterTest, SaysWhatIsWrongWithADamagedCatalogue) {
    // The paths count from zero, so /1 is board 2. The last two cases remove a whole row and then
    // a single cell of a row, and both must be noticed as a wrong size.
    const struct {
        const char* removed;
        const char* message;
    } cases[] = {
        {"/0", "levels/boards.json: board 1 is missing"},
        {"/0/num_moves", "num_moves"},
        {"/1/starting_pieces_array/3", "board 2 is not 7 by 7"},
        {"/1/starting_pieces_array/3/0", "board 2 is not 7 by 7"},
    };
    const auto stored = nlohmann::json::parse(playtest::source_catalogue());
    for (const auto& test : cases) {
        // The patch returns a changed copy, so each case damages an intact catalogue.
        const auto damaged = stored.patch({{{"op", "remove"}, {"path", test.removed}}}).dump();
        EXPECT_THAT([&] { return LevelMaster(damaged); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(test.message)));
    }
}

}  // namespace
}  // namespace zibbo
