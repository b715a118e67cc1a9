/*
 * Opens the map at chosen levels and checks what a player would see, hear and be able to tap.
 * MapVisit supplies the started game, and a scripted player moves time on, since walks, freeings
 * and page loads take a while. Some checks count nodes whether in view or not, others ask what the
 * player sees, and the difference matters for the play button, which exists before it is shown.
 * The last test builds a visit of its own for each case, to compare the stage before the map came
 * with the stage after it has gone.
 */
#include <limits>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/display/clip.h"
#include "screens/map/cage.h"
#include "screens/map/companion.h"
#include "screens/map/map_visit.h"

namespace zibbo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kBesideHole{65, 0};

class Map : public testing::Test, public MapVisit {
protected:
    /// The levels whose holes carry this picture.
    std::vector<int> levels_marked(std::string_view picture) const {
        // A marker knows no level, so its level is found by place: its centre, with the scroll
        // taken off, must lie within 1 of a hole's centre. Sorting frees the result from the order
        // in which the pictures lie on the stage.
        std::vector<int> levels;
        for (const Image* marker : pictures(picture)) {
            const Vec2 place = centre_on_stage(*marker) - Vec2{0, scroll()};
            for (int level = 1; level <= kLastLevel; ++level)
                if ((place - holes[level].centre).length() < 1) levels.push_back(level);
        }
        std::ranges::sort(levels);
        return levels;
    }

    map::Companion& companion() const { return *all<map::Companion>().at(0); }
};

// Stars mark the levels passed, and glass those ahead up to the end of the current world. Each
// later world has a cloud cover, and a seam joins two neighbouring covers, so three covers have
// two seams; the last world would give -1, hence the max. The cage is gone once the level lies
// beyond the one that frees its Zibbo.
TEST_F(Map, OpensReadyToPlayAtEveryLevel) {
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        const int world = world_of(level);
        open(level);
        ASSERT_TRUE(pages_fill_stage());
        EXPECT_LE(pages_held().size(), 3);
        EXPECT_EQ(pictures("level_hole_star").size(), level - 1);
        EXPECT_EQ(pictures("level_hole_glass").size(), kLastLevelOfWorld[world - 1] - level);
        EXPECT_EQ(pictures("cloud_cover").size(), kWorldCount - world);
        EXPECT_EQ(pictures("cloud_seam").size(), std::max(kWorldCount - world - 1, 0));
        EXPECT_EQ(pictures(fmt::format("zibbo{}_map_cage", world)).empty(),
                  level > kFreeZibboLevels[world - 1]);

        // Leaves time for a walk or a freeing to end, as the play button is not shown before.
        player.wait(3.2s);
        EXPECT_TRUE(player.reads(std::to_string(level)));
        const Image* play = player.touchable("button_play1");
        ASSERT_NE(play, nullptr);
        // The button must not stick out above the stage; the small allowance is for rounding.
        EXPECT_GE(play->stage_transform().of_rect(play->bounds()).min.y, -0.01f);
        if (zibbos_freed_at(level) == 0) {
            EXPECT_THAT(all<map::Companion>(), IsEmpty());
            continue;
        }
        EXPECT_TRUE(player.sees(fmt::format("zibbo{}_wave", zibbos_freed_at(level))));
        EXPECT_LE((companion().position - holes[level].centre - kBesideHole).length(), 5);
    }
}

// The hole is brought to height 600 where the strip allows: hole 62 at -1720 gives 2320, and hole
// 237 at -9936 gives 10536. Hole 1 at 1060 would need a negative scroll and gets 0. Hole 252 at
// -10472 would give 11072 by that sum, but opens at the upper end, 11500.
TEST_F(Map, OpensWithTheCurrentHoleInView) {
    const std::map<int, float> scroll_at_level{{1, 0},       {22, 0},      {23, 200},
                                               {62, 2320},   {237, 10536}, {252, 11500},
                                               {259, 11500}, {268, 11500}};
    for (const auto& [level, expected] : scroll_at_level) {
        open(level);
        EXPECT_EQ(scroll(), expected) << level;
    }
}

// The current level keeps its mark: at 26 the hard levels 16 and 21 have lost theirs and 26 has
// not.
TEST_F(Map, MarksSpecialLevelsUntilTheyArePassed) {
    open(1);
    EXPECT_THAT(levels_marked("level_hole_booster"), ElementsAre(6, 9, 11, 17));
    EXPECT_THAT(levels_marked("level_hole_coin"), ElementsAre(7, 18, 28));
    EXPECT_THAT(levels_marked("level_hole_heart"), ElementsAre(14, 24));
    EXPECT_THAT(levels_marked("level_hole_hard"), ElementsAre(16, 21, 26, 31));
    EXPECT_THAT(levels_marked("level_hole_choco"), ElementsAre(20, 25, 30));
    open(26);
    EXPECT_THAT(levels_marked("level_hole_hard"), ElementsAre(26, 31));
}

TEST_F(Map, AFinishedGameShowsStarsAndAWaveButStartsNothing) {
    // The largest int is among them because adding to such a level would overflow.
    for (const int level : {kLastLevel + 1, 5000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(level);
        open(level);
        EXPECT_EQ(scroll(), 0);
        EXPECT_TRUE(pages_fill_stage());
        EXPECT_EQ(pictures("level_hole_star").size(), kLastLevel);
        EXPECT_THAT(pictures("cloud_cover"), IsEmpty());
        EXPECT_THAT(pictures("button_play1"), IsEmpty());
        EXPECT_THAT(all<map::Cage>(), IsEmpty());
        EXPECT_EQ(companion().position, holes[kLastLevel].centre + kBesideHole);

        // The map opened at the bottom, so it has to be pulled to the other end to bring the
        // companion by the last hole into reach.
        pull(map::kTopScroll);
        player.tap("zibbo9_wave");
        EXPECT_EQ(all<MapScreen>().size(), 1);
    }
}

// A walk begins three holes back. Level 35 can start from 32, the first hole of page 2, but 34
// would need hole 31 on the page before, so the companion stands. The first two levels after a
// freeing are alike: 53 can start from 50, while 51 and 52 cannot.
TEST_F(Map, TheCompanionWalksUnlessThePageOrItsFreedomHasJustBegun) {
    const std::set<int> standing{16,  17,  32,  33,  34,  51,  52,  62,  63,  64,  73,
                                 74,  90,  91,  92,  107, 108, 119, 120, 121, 131, 132,
                                 146, 147, 148, 160, 161, 179, 180, 181, 189, 190, 208,
                                 209, 210, 220, 221, 238, 239, 240, 253, 254};
    for (int level = 16; level <= kLastLevel; ++level) {
        if (std::ranges::count(kFreeZibboLevels, level) > 0) continue;
        auto& walker = game.mother_sprite.add<map::Companion>(game.assets, 1);
        bool arrived = false;
        walker.run_zibbo(holes, level, [&arrived] { arrived = true; });
        // The callback has run before run_zibbo returns exactly when there is no way to walk, so
        // no time is let pass here.
        EXPECT_EQ(arrived, standing.contains(level)) << level;
        walker.remove();
    }
}

TEST_F(Map, TheCompanionFacesEachLegAndThenBringsThePlayButton) {
    // From hole 39 the road climbs to the right twice, and then to the left.
    open(42);
    EXPECT_EQ(companion().position, holes[39].centre);
    player.wait(0.75s);
    EXPECT_TRUE(player.sees("zibbo_1_walk_away"));
    EXPECT_FALSE(player.sees("zibbo_1_walk_forward"));
    // The two walking pictures look opposite ways: seen from behind, the companion is mirrored to
    // go right, while the one coming forward goes right unmirrored.
    EXPECT_EQ(companion().scale.x, -0.5f);
    // Now 1.85 s into the walk, on the third leg; the next wait makes it 2 s, when the walk is
    // over.
    player.wait(1.1s);
    EXPECT_EQ(companion().scale.x, 0.5f);
    EXPECT_FALSE(player.sees("button_play1"));
    player.wait(0.15s);
    EXPECT_FALSE(player.sees("zibbo_1_walk"));
    EXPECT_TRUE(player.sees("button_play1"));

    // From hole 15 it falls to the right.
    open(18);
    EXPECT_TRUE(player.sees("zibbo_1_walk_forward"));
    EXPECT_EQ(companion().scale.x, 0.5f);
}

// Looks for a minute, 300 times 0.2 s. One cage picture must be shown and playing at each look, so
// a change between sitting and shaking may leave neither a gap nor a double. The bounds are wide,
// more than 5 and fewer than 60 looks, because the shaking comes irregularly.
TEST_F(Map, TheCaptiveMostlySitsSadAndSometimesShakesItsCage) {
    open(5);
    int shaking = 0;
    constexpr int kLooks = 300;
    for (int look = 0; look < kLooks; ++look) {
        player.wait(0.2s);
        const std::vector<Image*> shown = player.visible("zibbo1_map_cage");
        ASSERT_EQ(shown.size(), 1);
        ASSERT_TRUE(dynamic_cast<Clip&>(*shown[0]).playing());
        shaking += player.sees("zibbo1_map_cage_shake") ? 1 : 0;
    }
    EXPECT_GT(shaking, 5);
    EXPECT_LT(shaking, kLooks / 5);
}

// The freeing ends between 2.5 s and 2.7 s after opening. Until then neither the waving Zibbo nor
// the play button may show.
TEST_F(Map, AFreeingOpensTheCageBeforeTheLevelIsOffered) {
    open(50);
    EXPECT_EQ(device.audio.times_played("sound_free_zibbo"), 1);
    player.wait(2.5s);
    EXPECT_TRUE(player.sees("words_freed"));
    EXPECT_FALSE(player.sees("zibbo2_wave"));
    EXPECT_FALSE(player.sees("button_play1"));
    player.wait(0.2s);
    EXPECT_FALSE(player.sees("words_freed"));
    EXPECT_FALSE(player.sees("zibbo2_map_cage"));
    EXPECT_TRUE(player.sees("button_play1"));

    player.tap("zibbo2_wave");
    EXPECT_EQ(all<MapScreen>().size(), 1) << "the Zibbo just freed takes no taps";
}

// Nothing here calls open again: the map has to notice the new level itself. Its successor must go
// in beneath the prompt, which therefore stays next to last, with the loading overlay on top.
// Level 140 lies on page 5, so pages 4 to 6 are held; a finished game shows page 1, which has one
// neighbour.
TEST_F(Map, AChangeOfLevelBringsANewMapUnderWhatLayOverTheOld) {
    open(5);
    const Node& prompt = game.mother_sprite.add();
    game.player.level = 140;
    player.wait(3s);
    EXPECT_EQ(all<MapScreen>().size(), 1);
    EXPECT_TRUE(player.reads("140"));
    EXPECT_TRUE(pages_fill_stage());
    EXPECT_THAT(pages_held(), ElementsAre(4, 5, 6));
    EXPECT_TRUE(game.mother_sprite.children().end()[-2].get() == &prompt)
        << "only the loading overlay has been raised";

    game.player.level = kLastLevel + 1;
    player.wait(3s);
    EXPECT_THAT(pictures("button_play1"), IsEmpty());
    EXPECT_THAT(pages_held(), ElementsAre(1, 2));
}

// Each case offers two chances to leave, or a touch that strays far off, and one click and one
// opened screen must come of it.
TEST(LeavingTheMap, HappensOnceAndLeavesNothingBehind) {
    const struct {
        const char* how;
        int level;
        void (*leave)(MapVisit&, Vec2 play);
    } cases[] = {
        {"the button twice, during a freeing", 188,
         [](MapVisit& visit, Vec2 play) {
             visit.player.tap(play);
             visit.player.tap(play);
         }},
        {"the walking companion and the button together", 260,
         [](MapVisit& visit, Vec2 play) {
             visit.player.tap("zibbo_9_walk");
             visit.player.tap(play);
         }},
        {"a touch on the button that drags, and ends while a page loads", 100,
         [](MapVisit& visit, Vec2 play) {
             visit.player.press(play);
             visit.player.hover(play + Vec2{0, 1300});
             EXPECT_TRUE(visit.game.loading.visible);
             visit.player.release(play + Vec2{0, 1300});
         }},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.how);
        MapVisit visit;
        const Census before = Census::of(visit.shell.stage());
        visit.open(one.level);
        visit.player.wait(0.5s);
        // The place is taken from the node even if the button is not yet in view, and before
        // leaving, since the node goes with the map.
        one.leave(visit, centre_on_stage(*visit.pictures("button_play1").at(0)));
        // Long enough for a second opening, or a page still loading, to come to light.
        visit.player.wait(10s);

        EXPECT_THAT(visit.shell.opened, ElementsAre(Screen::play));
        EXPECT_EQ(visit.device.audio.times_played("sound_click"), 1);
        EXPECT_EQ(Census::of(visit.shell.stage()), before);
        EXPECT_THAT(visit.pages_held(), IsEmpty());
    }
}

}  // namespace
}  // namespace zibbo::test
