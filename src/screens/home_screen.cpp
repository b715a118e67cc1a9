/*
 * Builds the title screen and leads out of it. The sign is created first but has no height, so it
 * can't be used until show_home_button() raises it. A tap then runs one chain: Ka slides across,
 * the screen fades, and remove_home_screen() chooses the next screen by the lives the player has
 * at that moment.
 */
#include "screens/home_screen.h"

#include "app/game.h"
#include "app/ui/widgets.h"
#include "screens/cast.h"

namespace zibbo {
namespace {

constexpr float kSignScale = 0.7f;

struct Squash {
    float scale_x;
    float scale_y;
    float rotation = 0;
};

/// A letter of the logo, which rides in on a small cloud and then wobbles on it.
struct Letter {
    Texture HomeSlots::*picture;
    Vec2 rest;
    // Where the letter starts, sideways from its place of rest: -300 lets the one resting at x =
    // 700 ride in from 400, a positive value brings it from the right.
    float entrance_offset;
    Seconds entrance;
    Texture CoreSlots::*cloud;
    Vec2 cloud_scale;
    // How far the cloud's centre lies above the lower edge of the letter's picture.
    float cloud_lift;
    // One full round of the wobble: half goes to the first squash, a quarter to the second and a
    // quarter to the return, so 3.4 s splits into 1.7, 0.85 and 0.85.
    Seconds wobble;
    Squash first;
    Squash second;
};

// clang-format off
constexpr Letter kLetters[] = {
    {&HomeSlots::logo_ka, {900, 250},  -100, 1s,    &CoreSlots::cloud1, {0.75, 0.5},  50,
     3s,   {1.05f, 0.97f},         {0.97f, 1.05f}},
    {&HomeSlots::logo_z,  {700, 450},  -300, 2s,    &CoreSlots::cloud1, {0.75, 0.5},  50,
     3.4s, {0.97f, 1.05f, -0.05f}, {1.05f, 0.97f, 0.1f}},
    {&HomeSlots::logo_b1, {1025, 450},  100, 1.75s, &CoreSlots::cloud1, {0.75, 0.5},  50,
     3.4s, {0.95f, 1.03f},         {1.06f, 0.95f}},
    {&HomeSlots::logo_b2, {1230, 490},  200, 2.25s, &CoreSlots::cloud2, {0.5, 0.5},   70,
     3s,   {1.05f, 0.97f},         {0.97f, 1.05f}},
    {&HomeSlots::logo_o,  {1400, 480},  300, 2.75s, &CoreSlots::cloud1, {0.65, 0.45}, 50,
     3.4s, {0.95f, 1.02f, -0.05f}, {1.02f, 0.95f, 0.05f}},
    {&HomeSlots::logo_i,  {850, 470},  -200, 1.5s,  &CoreSlots::cloud2, {0.5, 0.5},   50,
     3s,   {1.02f, 0.97f, 0.01f},  {0.97f, 1.02f, -0.01f}},
};
// clang-format on

engine::Pose pose_of(Squash squash) {
    return {.scale_x = squash.scale_x, .scale_y = squash.scale_y, .rotation = squash.rotation};
}

// Uses two nodes: the outer one rides in with everything on it, and only the picture inside
// wobbles. On a single node the cloud would be squashed along with the letter.
void add_letter(Node& logo, const Assets& assets, const Letter& letter) {
    Node& piece = logo.add();
    piece.position = letter.rest + Vec2{letter.entrance_offset, 0};
    piece.timeline().to({.x = letter.rest.x}, letter.entrance, ease::sine_out);

    Image& picture = add_centred(piece, assets.home.*letter.picture, {});
    // Each round ends upright and at full scale, the pose it began in, so the loop has no visible
    // jump.
    picture.timeline()
        .to(pose_of(letter.first), letter.wobble / 2, ease::linear)
        .to(pose_of(letter.second), letter.wobble / 4, ease::sine_out)
        .to({.scale = 1, .rotation = 0}, letter.wobble / 4, ease::linear)
        .loop();

    // Measured from the picture's centre: a picture 200 high with a lift of 50 has its cloud 50
    // below the centre. Being added later, the cloud covers the letter's foot.
    const Vec2 seat{0, picture.size().y / 2 - letter.cloud_lift};
    add_centred(piece, assets.core.*letter.cloud, seat).scale = letter.cloud_scale;
}

void walk_towards_viewer(Node& zibbo, Timeline& walk) {
    zibbo.set({.x = 1200, .y = 1100, .scale_x = -0.15f, .scale_y = 0.15f, .alpha = 0});
    // Growth from 0.15 to 2 makes the Zibbo seem to come nearer. The fade-in runs beside the walk,
    // not after it, so it is fully visible after the first of the five seconds.
    walk.to({.through = {{1000, 950}, {200, 1200}}, .scale_x = -2, .scale_y = 2}, 5s, ease::sine_in)
        .and_also()
        .to({.alpha = 1}, 1s);
}

}  // namespace

HomeScreen::HomeScreen(Stage& stage, Game& game)
    : Node(stage),
      game_(game),
      sign_home_(add_button(*this, {.up = game.assets.home.sign_home}, {1350, 1300})) {
    const Assets& assets = game.assets;
    // Anchored at the middle of its foot, the sign rises from the ground when scale_y grows from
    // 0, instead of spreading from its centre.
    sign_home_.anchor({0.5, 1}).set({.scale_x = kSignScale, .scale_y = 0});
    sign_home_.on_first_tap([this] { click_sign_home(); });

    add_some_clouds(*this, assets.core);

    Node& logo = add();
    // Set here once for the whole logo, since add_letter() leaves the touch setting of its nodes
    // alone.
    logo.touchable = false;
    for (const Letter& letter : kLetters) add_letter(logo, assets, letter);

    ka_ = &add_figure(*this, assets.core.ka_happy, 40,
                      {.x = 2248, .y = 500, .scale_x = -1.25f, .scale_y = 1.25f});
    ka_->timeline().to({.x = 2050}, 2s, ease::back_out);

    add_parade(*this, assets.zibbo_walk.walk_forward, assets.zibbo_walk.zibbo_shadow,
               {.first_start = 0.5s, .interval = 1.5s, .direct = walk_towards_viewer});
}

void HomeScreen::show_home_button() {
    sign_home_.timeline().to({.scale_y = kSignScale}, 1s, ease::elastic_out);
}

void HomeScreen::click_sign_home() {
    game_.sounds.play_sound(Sound::click);
    // A tap may come while Ka is still sliding in, and that move would compete with the one below.
    ka_->stop_tweens();
    // Ka's move sits on the screen's own timeline so that the fade and the switch wait for it: the
    // next screen comes 1.5 s after the tap.
    timeline().to(*ka_, {.x = 0}, 1s, ease::back_in).to({.alpha = 0}, 0.5s).call([this] {
        remove_home_screen();
    });
}

void HomeScreen::remove_home_screen() {
    remove();
    if (game_.player.lives > 0) {
        game_.switches.legend_screen();
    } else {
        game_.switches.no_lives_from_home();
    }
}

}  // namespace zibbo
