/*
 * Drags, flings and shakes the map to check that the pages in memory keep up with the view. A
 * hover may start a page load, during which the loading overlay shows, so many checks are made
 * both during a load and after it. Scroll 0 is the bottom of the strip and kTopScroll its upper
 * end, and pulling the finger down raises the scroll.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screens/map/map_visit.h"

namespace zibbo::test {
namespace {

using testing::ElementsAre;

class MapScrolling : public testing::Test, public MapVisit {
protected:
    // The stage must be filled even during a load, but the limit of three pages holds between
    // loads. A failed ASSERT leaves this method alone, not the test that called it.
    void check_pages() const {
        ASSERT_TRUE(pages_fill_stage()) << "at " << scroll();
        if (game.loading.visible) return;
        ASSERT_LE(pages_held().size(), 3) << "at " << scroll();
    }
};

// Goes to the top and back with one finger held down. The largest step crosses several pages at
// once, and steps that overshoot are cut off at the end.
TEST_F(MapScrolling, NoStepOfAnySizeShowsAMissingPageOrKeepsAFourth) {
    for (const float step : {90.f, 650.f, 1399.f, 3000.f, 20000.f}) {
        SCOPED_TRACE(step);
        open(1);
        Vec2 finger = kGrip;
        player.press(finger);
        for (const float end : {map::kTopScroll, 0.f}) {
            for (float way = 0; way < map::kTopScroll; way += step) {
                finger.y += end > 0 ? step : -step;
                player.hover(finger);
                check_pages();
                wait_for_pages();
                check_pages();
            }
            EXPECT_EQ(scroll(), end);
        }
        player.release(kGrip);
    }
}

TEST_F(MapScrolling, NorDoesWildHandlingFromTheFirstHoleOfAnyWorld) {
    // The fixed seed gives the same events in each run, so a failure can be repeated.
    engine::Random random(7);
    for (const int last_of_world : kLastLevelOfWorld) {
        SCOPED_TRACE(last_of_world + 1);
        // One past a world's last level is the first hole of the next world, or after the final
        // world a finished game.
        open(last_of_world + 1);
        // Off the stage for all but the press, as a mouse can be.
        for (int event = 0; event < 400 && !HasFatalFailure(); ++event) {
            const Vec2 anywhere{kGrip.x, random.real(-6000, 6000)};
            switch (random.between(0, 4)) {
                case 0: player.press(kGrip); break;
                case 1: player.hover(anywhere); break;
                case 2: player.release(anywhere); break;
                default: player.wait(engine::kStep * random.between(1, 8));
            }
            check_pages();
        }
        player.release(kGrip);
        player.wait(1s);
        // Clamping changes nothing when the scroll is within its ends, so this shows that any
        // overshoot has sprung back.
        EXPECT_EQ(scroll(), map::clamp_scroll(scroll()));
    }
}

// Level 62 opens with the pages around its own, page 3, though at scroll 2320 the view counts as
// page 2. The first step moves the window there, but the scenery of page 3 stays.
TEST_F(MapScrolling, TheFirstStepBringsTheWindowInLineWithTheView) {
    open(62);
    EXPECT_THAT(pages_held(), ElementsAre(2, 3, 4));
    pull(1);
    EXPECT_THAT(pages_held(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(pictures("rain_splatter").empty()) << "no page has been crossed into";
}

// The step from 1110 to 1150 falls within the load and must not be lost: the scroll equals the
// finger's whole way, 1190.
TEST_F(MapScrolling, ADragGoesOnAcrossALoadAndStaysUnderTheFinger) {
    open(1);
    player.press({20, 0});
    player.hover({20, 1110});
    ASSERT_TRUE(game.loading.visible);
    player.hover({20, 1150});
    wait_for_pages();
    player.hover({20, 1190});
    EXPECT_EQ(scroll(), 1190);
    EXPECT_THAT(pages_held(), ElementsAre(1, 2, 3));
}

// A drag of 1000 flings 100 further, to 1100. The next, back by 500, reaches 600 and would glide
// on to 550, but the new press stops it, and 10 more make 610.
TEST_F(MapScrolling, AReleaseFlingsATenthFurtherUntilTheNextDrag) {
    open(1);
    player.drag({20, 100}, {20, 1100});
    player.wait(0.25s);
    EXPECT_FLOAT_EQ(scroll(), 1100);

    player.drag({20, 1100}, {20, 600});
    player.press(kGrip);
    player.hover(kGrip + Vec2{0, 10});
    player.wait(0.5s);
    EXPECT_FLOAT_EQ(scroll(), 610);
}

// The drag itself is held at the end, then the fling goes a tenth of 500 past it, to -50 at the
// bottom. A tap meanwhile must not keep the map from coming back.
TEST_F(MapScrolling, OnlyAFlingPassesAnEndAndItSpringsBack) {
    const struct {
        int level;
        float end;
        float outwards;
    } cases[] = {{1, 0, -500}, {265, map::kTopScroll, 500}};
    for (const auto& one : cases) {
        open(one.level);
        player.drag(kGrip, kGrip + Vec2{0, one.outwards});
        EXPECT_EQ(scroll(), one.end);
        player.wait(0.25s);
        EXPECT_FLOAT_EQ(scroll(), one.end + one.outwards / 10);
        player.tap(kGrip);
        player.wait(0.25s);
        EXPECT_EQ(scroll(), one.end);
    }
}

}  // namespace
}  // namespace zibbo::test
