/*
 * Slides a strip of switches, counters and round buttons in from above the stage, while the gear
 * that moves it stays in view. `build` comes first: it stores the game and makes the bar that the
 * adding methods fill. `update` copies the numbers from `player`, so whoever changes coins, lives
 * or level must call it, whereas the life countdown refreshes itself on each frame. `show` and
 * `hide` share `gear_down_`, which says where the bar is heading rather than where it stands.
 */
#include "app/ui/top_bar.h"

#include "app/game.h"
#include "app/ui/widgets.h"
#include "engine/display/clip.h"

namespace zibbo {
namespace {

constexpr Vec2 kHiddenPosition{50, -200};
constexpr Vec2 kGearCentre{1988, 65};
constexpr Vec2 kCounterBox{100, 100};

// Boxes stand 120 apart, with index 0 at x = 570 and index 7 at x = 1410.
constexpr Vec2 box_centre(int index) {
    return {450 + 120 * (index + 1), 65};
}

}  // namespace

/// The frames of `top_bar_buttons`.
enum class TopBar::Face {
    // These values go straight to `set_frame`, so they must keep matching the order of the frames,
    // gaps included.
    sound_on = 0,
    sound_off = 1,
    music_on = 2,
    music_off = 3,
    coin = 6,
    heart = 7,
    level = 8,
    blank = 9,
    gear = 10,
};

void TopBar::build(Game& game) {
    game_ = &game;
    bar_ = &add();
    bar_->position = kHiddenPosition;
    add_switches();
    add_counters();
    add_buttons();
    // The gear is a child of the top bar itself and not of `bar_`; otherwise it would slide out
    // with the strip and nothing would be left to bring it back.
    make_switch(add_box(*this, Face::gear, kGearCentre), [this] { gear_down_ ? hide() : show(); });
    update();
}

Clip& TopBar::add_box(Node& parent, Face face, Vec2 centre) {
    auto& box = parent.add<Clip>(game_->assets.core.top_bar_buttons);
    box.set_frame(static_cast<int>(face));
    box.centre_pivot().position = centre;
    return box;
}

// The click sounds when the touch begins, but the action waits until it ends.
void TopBar::make_switch(Clip& box, Action action) {
    box.on_touch([this, &box, action = std::move(action)](const Touch& touch) {
        switch (touch.phase) {
            case Phase::hover: box.set({.scale = 1.1f}); break;
            case Phase::left: box.set({.scale = 1}); break;
            case Phase::began: game_->sounds.play_sound(Sound::click); break;
            case Phase::ended: action(); break;
            case Phase::moved: break;
        }
    });
}

void TopBar::add_switches() {
    Sounds& sounds = game_->sounds;
    Clip& sound_box = add_box(*bar_, Face::sound_on, box_centre(0));
    Clip& music_box = add_box(*bar_, Face::music_on, box_centre(1));
    // Both frames are read back from `sounds` after each toggle, so the pictures cannot drift from
    // the real mute state. Each handler keeps its own copy of this lambda, which refers to the two
    // boxes by reference.
    const auto show_switches = [&sounds, &sound_box, &music_box] {
        sound_box.set_frame(
            static_cast<int>(sounds.sound_muted() ? Face::sound_off : Face::sound_on));
        music_box.set_frame(
            static_cast<int>(sounds.music_muted() ? Face::music_off : Face::music_on));
    };
    make_switch(sound_box, [&sounds, show_switches] {
        sounds.toggle_sound();
        show_switches();
    });
    make_switch(music_box, [&sounds, show_switches] {
        sounds.toggle_music();
        show_switches();
    });
    show_switches();
}

void TopBar::add_counters() {
    // Indices 0 and 1 belong to the switches. The coin and level numbers lie on the blank box
    // after their icon, for example coins at 880 to 980 around box 3 at x = 930. The lives lie on
    // the heart itself, at x = 1050, which frees the blank box after it for the countdown.
    int index = 2;
    for (const Face face :
         {Face::coin, Face::blank, Face::heart, Face::blank, Face::level, Face::blank})
        add_box(*bar_, face, box_centre(index++));

    const CoreSlots& core = game_->assets.core;
    coin_text_ = &add_text(*bar_, core, Rect::at({880, 30}, kCounterBox));
    heart_text_ = &add_text(*bar_, core, Rect::at({1000, 30}, kCounterBox));
    level_text_ = &add_text(*bar_, core, Rect::at({1360, 30}, kCounterBox));
    // No wider than its box, so that the countdown shrinks rather than spills over the frame.
    Text& countdown = add_text(*bar_, core, Rect::at({1120, 30}, kCounterBox));
    on_frame([this, &countdown] { countdown.set_text(game_->life_timer.life_seconds_text()); });
}

void TopBar::add_buttons() {
    const auto add_round_button = [this](const Texture& texture, Vec2 top_left, Action action) {
        // `add_button` places by the centre, so half the picture's size is added to the corner.
        Button& button = add_button(*bar_, {.up = texture}, top_left + texture.size() / 2);
        button.on_tap([this, action = std::move(action)] {
            game_->sounds.play_sound(Sound::click);
            action();
        });
        return &button;
    };
    const CoreSlots& core = game_->assets.core;
    add_round_button(core.btn_close, {1475, 5}, [this] { ask_before_closing(); });
    circle_btn_facebook_ = add_round_button(core.btn_facebook, {390, 5},
                                            [this] { game_->services.request_facebook_login(); });
    // The button is hidden rather than left out, so `circle_btn_facebook_` is set on every
    // platform.
    if (game_->platform == Platform::amazon) hide_social_button();
}

void TopBar::ask_before_closing() {
    const CoreSlots& core = game_->assets.core;
    Node& dialog = game_->mother_sprite.add();
    close_dialog_ = dialog;
    add_veil(dialog, 0.75f);

    Image& box = add_centred(dialog, core.prompt_box_plain, kStageCentre);
    add_text(box, core, Rect::around({380, 235}, {450, 200}),
             "Are you sure you want to close the game?");
    add_x_button(box, core, {710, 72}).set({.scale = 0.75f}).on_tap([&dialog] { dialog.remove(); });
    add_ok_button(box, core, {380, 420}).set({.scale = 0.75f}).on_tap([this, &dialog] {
        dialog.remove();
        game_->runtime.exit();
    });
    // The box grows from its middle, because `add_centred` has put the pivot there.
    box.set({.scale = 0}).timeline().to({.scale = 1}, 0.5s, ease::bounce_out);
}

void TopBar::update() {
    coin_text_->set_number(game_->player.coins);
    heart_text_->set_number(game_->player.lives);
    level_text_->set_number(game_->player.level);
}

void TopBar::show() {
    // The flag flips as the slide starts, so a second `show` does nothing, and a press on the gear
    // in mid-slide turns the bar round from where it is.
    if (std::exchange(gear_down_, true)) return;
    bar_->stop_tweens();
    bar_->timeline().to({.y = 0}, 0.5s, ease::back_out);
}

void TopBar::hide() {
    if (!std::exchange(gear_down_, false)) return;
    bar_->stop_tweens();
    bar_->timeline().to({.y = kHiddenPosition.y}, 0.5s, ease::back_in);
}

void TopBar::come_to_top() {
    raise();
    // The dialog is raised last so that it ends up above the bar.
    if (close_dialog_) close_dialog_->raise();
}

void TopBar::hide_social_button() {
    circle_btn_facebook_->visible = false;
}

}  // namespace zibbo
