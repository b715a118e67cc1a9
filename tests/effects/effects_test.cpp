#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "effects/blasts.h"
#include "effects/bolts.h"
#include "effects/flights.h"
#include "effects/projectiles.h"
#include "effects/puffs.h"
#include "engine/display/image.h"
#include "support/shell.h"

namespace zibbo::test {
namespace {

constexpr Vec2 kFrom{700, 400};
constexpr Vec2 kTo{1300, 800};
constexpr pb::Bolt kBolt{kFrom, kTo, 120, 3, 0.5s};

struct Case {
    const char* name;
    void (*show)(const Canvas&);
    Seconds lasts;
    std::vector<std::string> sounds;
};

const Case kCases[] = {
    {"pop", [](auto& on) { pb::new_three_skinny(on, kTo, 10); }, 0.75s},
    {"row", [](auto& on) { pb::new_horizontal_blast(on, kTo, 1); }, 0.75s},
    {"column", [](auto& on) { pb::new_vertical_blast(on, kTo, 6); }, 0.75s},
    {"diagonals", [](auto& on) { pb::new_diagonal_blast(on, kTo, 2); }, 0.75s},
    {"centre", [](auto& on) { pb::new_center_blast(on, kTo); }, 0.65s},
    {"chocolate", [](auto& on) { pb::new_choco_splode(on, kTo); }, 1.5s},
    {"red bolt",
     [](auto& on) { pb::new_lightning_atomic(on, 71, kBolt); },
     1.51s,
     {"sound_atomic", "sound_cookie_pop"}},
    {"pink bolt on itself",
     [](auto& on) {
         pb::new_lightning_atomic(on, 75, {kTo, kTo, 120, 75, 0.2s});
     },
     1.71s,
     {"sound_match1", "sound_match2"}},
    {"plain bolt",
     [](auto& on) { pb::new_lightning_single3(on, kBolt); },
     1.51s,
     {"sound_cookie", "sound_cookie_pop"}},
    {"spark",
     [](auto& on) { pb::new_lightning_single(on, kBolt); },
     1.45s,
     {"sound_cookie", "sound_cookie_pop"}},
    {"bomb", [](auto& on) { pb::new_bomb(on, kTo); }, 2s},
    {"sword", [](auto& on) { pb::new_sword_booster2(on, kFrom, kTo); }, 2s},
    {"fire", [](auto& on) { pb::new_fire(on, kTo); }, 2s},
    {"cannon", [](auto& on) { pb::new_cannon_fire(on, kFrom, kTo); }, 6.5s, {"sound_bomb"}},
    {"star dust", [](auto& on) { pb::star_dust(on, kTo, 0.5s); }, 2.5s},
    {"landing", [](auto& on) { pb::new_splode(on, kTo); }, 2.01s},
    {"rope", [](auto& on) { pb::new_rope_piece(on, kTo); }, 1.16s},
    {"chunks", [](auto& on) { pb::fireworks_basic(on, kTo); }, 1s},
    {"fruit", [](auto& on) { pb::new_fruit(on, kFrom, kTo, 6, 9); }, 2.25s, {"sound_cookie_pop"}},
    {"drop item", [](auto& on) { pb::new_ingredient(on, kFrom, kTo, 14); }, 5.1s},
    {"heart", [](auto& on) { pb::new_collect_heart(on, kFrom, kTo, 120); }, 1.5s},
    {"coin", [](auto& on) { pb::new_collect_coin(on, kFrom, kTo); }, 0.8s},
    {"points", [](auto& on) { pb::new_points(on, kTo, 400); }, 1s},
};

struct Effects : testing::Test {
    Effects() { game.assets.game.load_now(); }

    Canvas new_canvas() { return {game.mother_sprite.add(), game.assets, game.sounds}; }

    FakeDevice device;
    Shell shell{device};
    Game& game = shell.game;
    ScriptedPlayer& player = shell.player;
};

TEST_F(Effects, EachShowsPlaysItsSoundsTakesNoTouchAndIsGoneOnTime) {
    const Canvas canvas = new_canvas();
    const Census empty = Census::of(shell.stage());
    player.look();
    const std::size_t background = device.renderer.last_frame.quad_count();
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        device.audio.played.clear();
        test.show(canvas);
        player.wait(0.6s);
        player.look();
        EXPECT_GT(device.renderer.last_frame.quad_count(), background);
        EXPECT_EQ(canvas.layer.hit_test(kTo), nullptr);

        player.wait(test.lasts - 0.6s - 2 * engine::kStep);
        EXPECT_EQ(canvas.layer.children().size(), 1);
        player.wait(3 * engine::kStep);
        EXPECT_EQ(Census::of(shell.stage()), empty);
        EXPECT_EQ(device.audio.played, test.sounds);
    }
}

TEST_F(Effects, AllEndWithTheirLayerAtAnyMoment) {
    const Census empty = Census::of(shell.stage());
    for (Seconds moment = 0s; moment < 2.5s; moment += 0.1s) {
        const Canvas canvas = new_canvas();
        for (const Case& test : kCases) test.show(canvas);
        player.wait(moment);
        canvas.layer.remove();
        device.audio.played.clear();
        EXPECT_EQ(Census::of(shell.stage()), empty);
        player.wait(2s);
        EXPECT_THAT(device.audio.played, testing::IsEmpty());
    }
}

TEST_F(Effects, AFruitLandsOnItsGoalIcon) {
    pb::new_fruit(new_canvas(), kFrom, {1620, 500}, 4, 0);
    player.wait(0.85s);
    const Vec2 landed = centre_on_stage(*player.visible("fruit_blue").at(0));
    EXPECT_LT((landed - Vec2{1670, 550}).length(), 0.1f);
}

TEST_F(Effects, AFlightOrABoltShowsThePieceOfAnyCode) {
    using Show = void (*)(const Canvas&, int);
    const Show fruit = [](auto& on, int type) { pb::new_fruit(on, kFrom, kTo, type, 0); };
    const Show plain = [](auto& on, int type) {
        pb::new_lightning_single3(on, {kFrom, kTo, 120, type, 0.5s});
    };
    const Show spark = [](auto& on, int type) {
        pb::new_lightning_single(on, {kFrom, kTo, 120, type, 0.5s});
    };
    const Show red = [](auto& on, int type) {
        pb::new_lightning_atomic(on, 71, {kFrom, kTo, 120, type, 0.5s});
    };
    const Show pink = [](auto& on, int type) {
        pb::new_lightning_atomic(on, 75, {kTo, kTo, 120, type, 0.2s});
    };
    const struct {
        Show show;
        int type;
        std::string_view picture;
    } cases[] = {
        // A fruit that is no colour flies as an orange.
        {fruit, 0, "fruit_orange"},
        {fruit, 1, "fruit_orange"},
        {fruit, 2, "fruit_yellow"},
        {fruit, 6, "fruit_red"},
        {fruit, 7, "fruit_orange"},
        {fruit, 75, "fruit_orange"},
        // A bolt copies a colour or a colour bomb, and an atomic bolt its own piece; other codes
        // have no picture.
        {plain, 0, ""},
        {plain, 1, "fruit_orange"},
        {spark, 6, "fruit_red"},
        {plain, 7, "cookie_ball"},
        {spark, 10, "cookie_ball"},
        {plain, 12, "cookie_ball"},
        {plain, 13, ""},
        {red, 70, ""},
        {red, 71, "atomic"},
        {red, 72, ""},
        {pink, 75, "atomic_pink"},
        {plain, 75, ""},
        {spark, 76, ""},
        {pink, 76, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        const Canvas canvas = new_canvas();
        test.show(canvas, test.type);
        player.wait(engine::kStep);
        std::string shown;
        for (std::string_view piece : {"fruit_", "cookie_ball", "atomic"})
            for (const Image* image : player.visible(piece)) shown += image->texture.name();
        EXPECT_EQ(shown, test.picture);
        canvas.layer.remove();
    }
}

TEST_F(Effects, TheSweepsPuffFadesItsPieceOrDoesWithout) {
    const Canvas canvas = new_canvas();
    Node& stays = canvas.layer.add();
    Node& goes = canvas.layer.add();
    for (Node* piece : {&stays, &goes}) pb::new_three_delay(canvas, kTo, 1s, *piece);
    goes.remove();
    player.wait(1.15s);
    EXPECT_EQ(stays.alpha, 1);
    player.wait(0.25s);
    EXPECT_EQ(stays.alpha, 0);
    EXPECT_THAT(device.audio.played, testing::Each(testing::StartsWith("sound_match")));
    EXPECT_EQ(device.audio.played.size(), 2);
}

}  // namespace
}  // namespace zibbo::test
