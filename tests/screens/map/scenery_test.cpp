/*
 * Runs the moving scenery of the map's pages and checks it by counting pictures, emitters, tweens
 * and animations as time passes. Most cases put a Scenery of their own on the stage without
 * opening a map, so that what they count comes from show_animations alone. Calling it again
 * replaces the set of the page before. The last case opens the real map and changes page by
 * pulling it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/display/clip.h"
#include "engine/particles/emitter.h"
#include "screens/map/map_visit.h"

namespace zibbo::test {
namespace {

using testing::AnyOf;

class MapScenery : public testing::Test, public MapVisit {
protected:
    int emitting() const {
        return static_cast<int>(std::ranges::count_if(all<Emitter>(), &Emitter::emitting));
    }

    map::Scenery& scenery = game.mother_sprite.add<map::Scenery>(game.assets);
};

// Page 4, with no pictures and one emitter, serves as the resting state. Going back to it after
// each page must give the same census as at first, so a picture, tween or emitter left behind by
// the page in between is noticed.
TEST_F(MapScenery, EachPageHasItsOwnSetAndNothingOfTheOneBefore) {
    const struct {
        std::size_t images;
        std::size_t emitters;
        /// On the page.
        Vec2 last_source;
    } pages[] = {
        {54, 8, {1699, 516}}, {22, 14, {76, 829}},   {25, 1, {1000, 500}},
        {0, 1, {1000, 500}},  {0, 20, {1595, 1348}}, {0, 29, {1825, 62}},
        {145, 0, {}},         {46, 5, {309, 1167}},  {87, 29, {586, 223}},
    };
    // Counted with the scenery in place but nothing shown, so that pictures belonging to the rest
    // of the game can be taken off below.
    const std::size_t other_images = all<Image>().size();
    scenery.show_animations(4);
    const Census snowing = Census::of(shell.stage());

    int page = 0;
    for (const auto& expected : pages) {
        SCOPED_TRACE(++page);
        scenery.show_animations(page);
        EXPECT_EQ(all<Image>().size() - other_images, expected.images);
        ASSERT_EQ(all<Emitter>().size(), expected.emitters);
        if (expected.emitters > 0) {
            const Emitter& last = *all<Emitter>().back();
            EXPECT_EQ(last.stage_transform().of_point(last.source),
                      map::page_origin(page) + expected.last_source);
        }
        player.wait(3s);
        scenery.show_animations(4);
        EXPECT_EQ(Census::of(shell.stage()), snowing);
    }
}

// A cycle lasts 3.5 s. The line is faded out at 2 s, and at 3 s it is in full view two strides
// from its start, (400, 200) on page 2. Measuring from the same start each time shows that it goes
// back rather than drifting on.
TEST_F(MapScenery, AGustGoesTheSameWayInEveryCycle) {
    for (const auto& [page, stride] : {std::pair{2, Vec2{200, 100}}, {8, {-200, -100}}}) {
        scenery.show_animations(page);
        const Image& line = *pictures("wind_lines").back();
        const Vec2 start = line.position;
        for (int cycle = 0; cycle < 3; ++cycle) {
            player.wait(2s);
            EXPECT_NEAR(line.alpha, 0, 0.01);
            player.wait(1s);
            EXPECT_NEAR(line.alpha, 1, 0.01);
            EXPECT_LT((line.position - start - stride * 2).length(), 1);
            player.wait(0.5s);
        }
    }
}

TEST_F(MapScenery, EmittersTakeTurnsWithARestBetween) {
    const struct {
        int page;
        int together;
        Seconds rest;
        Seconds turn;
    } cases[] = {{5, 2, 0.25s, 1s}, {8, 1, 0.25s, 1s}, {9, 1, 0.1s, 0.3s}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.page);
        scenery.show_animations(one.page);
        // Moves the looks off the moments of change. On page 5 they then come at 0.05 s, 0.3 s and
        // 1.3 s, while the emitters switch somewhere in between.
        player.wait(0.05s);
        for (int turn = 0; turn < 12; ++turn) {
            ASSERT_EQ(emitting(), 0);
            player.wait(one.rest);
            ASSERT_EQ(emitting(), one.together);
            player.wait(one.turn);
        }
    }
}

// After 20 s many splatters have been picked; a clip that looped instead of stopping would take
// the count above 4.
TEST_F(MapScenery, SplattersPlayOnceEachTimeTheyArePicked) {
    scenery.show_animations(3);
    player.wait(20.1s);
    const auto playing = std::ranges::count_if(pictures("rain_splatter"), [](Image* splatter) {
        return dynamic_cast<Clip&>(*splatter).playing();
    });
    EXPECT_GE(playing, 1);
    EXPECT_LE(playing, 4);
}

// Each flower brings an emitter as it blooms, so 144 at 28.9 s means that one is still to come.
// The census from before the scenery was shown is what tweens and animations must return to.
TEST_F(MapScenery, EveryFlowerBloomsOnceAndThenAllIsStill) {
    const Census still = Census::of(shell.stage());
    scenery.show_animations(7);
    player.wait(28.9s);
    EXPECT_EQ(all<Emitter>().size(), 144);
    player.wait(5s);
    EXPECT_EQ(all<Emitter>().size(), 145);
    // Compared exactly, so a flower has to end on its full size and not just near it.
    for (const Image* flower : pictures("flower_"))
        EXPECT_THAT(flower->scale.x, AnyOf(0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Census::of(shell.stage()).tweens, still.tweens);
    EXPECT_EQ(Census::of(shell.stage()).animations, still.animations);
}

TEST_F(MapScenery, GlintsGoOnFlashingWithoutPilingUp) {
    scenery.show_animations(9);
    player.wait(60s);
    const auto lit = std::ranges::count_if(pictures("sun_squint"),
                                           [](const Image* glint) { return glint->scale.x > 0; });
    EXPECT_GE(lit, 6);
    EXPECT_LE(lit, 12);
    // Counts the whole stage, after a minute in which each flash could have left a tween behind.
    EXPECT_LT(Census::of(shell.stage()).tweens, 20);
}

// The scenery follows the page in view, while the cage belongs to the map and must still be
// playing after a page up and a page down.
TEST(MapSceneryOnTheMap, ChangesWithThePageWhileTheCageGoesOn) {
    MapVisit visit;
    visit.open(5);
    visit.pull(map::kPagePitch);
    EXPECT_TRUE(visit.pictures("bird").empty());
    EXPECT_TRUE(visit.player.sees("flag2"));
    visit.pull(-map::kPagePitch);
    EXPECT_TRUE(visit.pictures("flag2").empty());
    EXPECT_TRUE(visit.player.sees("bird"));
    EXPECT_TRUE(dynamic_cast<Clip&>(*visit.player.visible("zibbo1_map_cage").at(0)).playing());
}

}  // namespace
}  // namespace zibbo::test
