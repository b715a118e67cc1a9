/*
 * Spawns whole families of effects side by side and photographs each family part-way through its
 * animation. A table pairs a spawning function with the time to let pass, and one loop takes each
 * row through the same steps on one game: fresh layer, veil, effects, wait, picture, removal. The
 * spawning functions only start effects and return, so the wait in the table decides what the
 * picture shows.
 */
#include "app/ui/widgets.h"
#include "effects/blasts.h"
#include "effects/bolts.h"
#include "effects/flights.h"
#include "effects/projectiles.h"
#include "effects/puffs.h"
#include "screenshots/scenes.h"

namespace zibbo::test {
namespace {

constexpr float kSpacing = 120;

void show_blasts(const Canvas& canvas) {
    for (int type = 1; type <= 7; ++type) pb::new_three_skinny(canvas, {200 * type, 150}, type);
    pb::new_horizontal_blast(canvas, {1024, 380}, 4);
    pb::new_vertical_blast(canvas, {1800, 600}, 6);
    pb::new_diagonal_blast(canvas, {1024, 800}, 3);
    pb::new_center_blast(canvas, {350, 800});
    pb::new_choco_splode(canvas, {1500, 800});
}

void show_bolts(const Canvas& canvas) {
    // Place 2 runs from (690, 350) to (780, 900). The remainder keeps the fourth value within 1 to
    // 6: place 5 gives 6, and place 6 starts again at 1.
    const auto bolt = [](int place) {
        const Vec2 from{150 + 270 * place, 350};
        return pb::Bolt{from, from + Vec2{90, 550}, kSpacing, place % 6 + 1, 0.05s};
    };
    for (int place = 0; place < 5; ++place)
        pb::new_lightning_atomic(canvas, 71 + place, bolt(place));
    pb::new_lightning_single3(canvas, bolt(5));
    pb::new_lightning_single(canvas, bolt(6));
}

void show_projectiles(const Canvas& canvas) {
    pb::new_bomb(canvas, {300, 800});
    pb::new_sword_booster2(canvas, {500, 1100}, {800, 400});
    pb::new_fire(canvas, {1150, 1000});
    pb::new_cannon_fire(canvas, {1250, 200}, {1800, 800});
}

void show_puffs_and_flights(const Canvas& canvas) {
    pb::star_dust(canvas, {200, 250});
    pb::new_splode(canvas, {550, 250});
    pb::new_rope_piece(canvas, {900, 250});
    pb::new_three_delay(canvas, {1200, 250}, 0s, {});
    pb::fireworks_basic(canvas, {1500, 250});
    pb::fireworks_basic2(canvas, {1850, 250});
    pb::new_fruit(canvas, {200, 800}, {700, 600}, 6, 1);
    pb::new_ingredient(canvas, {950, 800}, {1100, 600}, 11);
    pb::new_collect_heart(canvas, {1350, 800}, {1500, 600}, kSpacing);
    pb::new_collect_coin(canvas, {1600, 800}, {1900, 600});
    // Seven scores, from 100 at x 300 to 400 at x 1740.
    for (int i = 0; i < 7; ++i) pb::new_points(canvas, {300 + 240 * i, 1120}, 100 + 50 * i);
}

}  // namespace

void shoot_effects(Studio& studio) {
    // A row always spawns afresh, so the second projectile picture is 1.3s from launch, not 1.3s
    // after the first one.
    const struct {
        std::string name;
        void (*show)(const Canvas&);
        Seconds moment;
    } scenes[] = {
        {"blasts", show_blasts, 0.3s},
        {"bolts", show_bolts, 0.35s},
        {"projectiles_flying", show_projectiles, 0.7s},
        {"projectiles_landed", show_projectiles, 1.3s},
        {"puffs_and_flights", show_puffs_and_flights, 0.4s},
    };

    Shell shell(studio.new_device());
    Game& game = shell.game;
    game.assets.game.load_now();
    for (const auto& scene : scenes) {
        Node& layer = game.mother_sprite.add();
        add_veil(layer, 1, rgb(0x40357A));
        scene.show({layer, game.assets, game.sounds});
        shell.player.wait(scene.moment);
        studio.shoot(shell.player, "effects_" + scene.name);
        // Takes the effects away along with their layer, because the game carries on and the next
        // row must not show them.
        layer.remove();
    }
}

}  // namespace zibbo::test
