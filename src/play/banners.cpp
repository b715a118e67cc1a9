/*
 * Puts a picture on a layer and gives it a timeline that carries it across the stage and at last
 * removes it, so no function here has to keep hold of it. The star dust comes from a callback that
 * holds the board by reference, so the board must still exist when that step is reached. Where a
 * follow-up action is taken, it runs after the picture has left and just before the removal.
 */
#include "play/banners.h"

#include "engine/particles/emitter.h"
#include "play/parts.h"

namespace zibbo {
namespace {

Image& add_banner(Node& layer, const Texture& picture, Vec2 centre) {
    Image& banner = add_centred(layer, picture, centre);
    banner.touchable = false;
    return banner;
}

}  // namespace

void show_banner(Node& layer, const Assets& assets, const Board& board, const Banner& banner,
                 Action then) {
    board.cues().play_sound(banner.cue);
    const Texture& picture = assets.game.*banner.picture;
    add_banner(layer, picture, below_stage(picture))
        .timeline()
        .to({.y = kStageCentre.y}, 1.5s, ease::elastic_out)
        .call([&board] { star_dust_burst(board); })
        .to({.scale = 1.2f}, 0.5s, ease::bounce_out)
        .to({.scale = 1}, 0.5s, ease::back_in)
        .to({.y = -200}, 1.5s, ease::back_in)
        .call(std::move(then))
        .then_remove();
}

void show_booster_prompt(Node& layer, const Assets& assets, const Board& board,
                         const Texture& booster, Action then) {
    board.cues().play_sound(Cue::booster_level);
    const Texture& panel = assets.game.prompt_booster;
    const float height = panel.size().y;
    // The centre starts a full height under the stage's lower edge, so a panel 400 high has its
    // top 200 below that edge.
    Image& banner = add_banner(layer, panel, {kStageCentre.x, kStageSize.y + height});

    // Measured from the panel's top left corner. Fire and booster are children of the banner, so
    // they travel and swell with it.
    const Vec2 hearth = panel.size() / 2 + Vec2{0, 35};
    banner.add<Emitter>(assets.particles.bonus_fire, assets.core.particle_cannon_fire2, hearth)
        .start();
    add_centred(banner, booster, hearth).set({.scale = 1.3f});

    banner.timeline()
        .to({.y = kStageCentre.y}, 2s, ease::elastic_out)
        .to({.scale = 1.1f}, 1s, ease::elastic_out)
        .to({.scale = 1}, 0.5s, ease::back_in)
        .to({.y = -height}, 1s, ease::back_in)
        .call(std::move(then))
        .then_remove();
}

void remind_for_blasters(Node& layer, const Assets& assets, const Board& board) {
    const Texture& panel = assets.game.scoreboard_piece2;
    Image& reminder = add_banner(layer, panel, kStageCentre);
    // Scale 0 keeps the arrow unseen until its own step in the timeline grows it.
    Node& arrow = add_centred(reminder, assets.core.arrow_a, {260, 165}).set({.scale = 0});
    add_text(reminder, assets.core, Rect::at({0, 30}, {panel.size().x, 100}), "Use a Blaster!");

    reminder.timeline()
        .to({.scale = 1.2f}, 0.5s, ease::elastic_out)
        .call([&board] { star_dust_burst(board); })
        .to({.x = 480, .y = 950, .scale = 1}, 1s, ease::back_in)
        .overlap(0.15s)
        .to(arrow, {.scale = 1}, 0.5s, ease::elastic_out)
        .to({.x = 130}, 1s, ease::sine_in)
        .to({.x = -500}, 0.5s, ease::sine_in)
        .then_remove();
}

}  // namespace zibbo
