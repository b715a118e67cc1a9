/*
 * Checks the survey that plays levels many times over, through the CSV text made from its reports.
 * One test runs it for real, the other feeds in reports written by hand.
 */
#include "playtest/survey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/source_catalogue.h"

namespace playtest {
namespace {

using enum Playthrough::End;

TEST(Survey, DependsOnTheSeedAndNotOnTheThreads) {
    const zibbo::LevelMaster levels(source_catalogue());
    const auto csv = [&](std::uint64_t seed, unsigned threads) {
        const Survey survey{.last_level = 6, .attempts = 2, .seed = seed, .threads = threads};
        return to_csv(run_survey(levels, survey, [](int) {}));
    };
    const std::string alone = csv(7, 1);
    // Level 1, board 1, a budget of 21 and 2 attempts; the line break ties the match to the start
    // of a row.
    EXPECT_THAT(alone, testing::HasSubstr("\n1,1,21,2,"));
    EXPECT_EQ(csv(7, 4), alone);
    EXPECT_NE(csv(8, 1), alone);
}

TEST(Survey, TellsPassesWithinBudgetFromLateOnesAndFailures) {
    const LevelReport reports[] = {
        {21, 25, 29, {{passed, 40}, {passed, 29}, {passed, 30}, {stuck, 3}, {out_of_moves, 400}}},
        {22, 28, 42, {{out_of_moves, 400}}},
    };
    EXPECT_EQ(to_csv(reports),
              "level,board,budget,attempts,within_budget,finished,stuck,median_moves\n"
              "21,25,29,5,1,3,1,30\n"
              "22,28,42,1,0,0,0,\n");
}

}  // namespace
}  // namespace playtest
