/*
 * The constructor picks one of two scenes, and from then on callbacks drive the screen: a tap
 * queues the closing steps, the last of which removes it and switches to the map. Ka's moves share
 * one timeline, so the walk off queued by a tap comes after the walk on. The praise prompt and its
 * OK button run on timelines of their own, beside Ka's.
 */
#include "screens/level_up_screen.h"

#include "app/game.h"
#include "app/ui/widgets.h"
#include "engine/display/stage.h"
#include "screens/cast.h"
#include "screens/story.h"

namespace zibbo {
namespace {

constexpr Vec2 kTextBox{480, 300};

}  // namespace

LevelUpScreen::LevelUpScreen(Stage& stage, Game& game, const Story& story)
    : Node(stage), game_(game) {
    game.services.increment_rate_prompt();
    add_some_clouds(*this, game.assets.core);
    ka_ = &add_ka_in_the_wings(*this, game.assets.core.ka_happy);

    // The player's level has already moved on, so a player now at level 8 gets the line stored
    // under 7.
    const int passed = game.player.level - 1;
    if (const auto line = story.ka_text.find(passed); line != story.ka_text.end()) {
        level_up_talk_bubble(line->second);
    } else {
        level_up_normal(stage.random().pick(story.ka_random_text));
    }
}

void LevelUpScreen::level_up_talk_bubble(std::string_view line) {
    const CoreSlots& core = game_.assets.core;
    Image& bubble = add_image(*this, core.talk_bubble, {800, 740});
    bubble.pivot = {100, 500};
    bubble.set({.scale = 0});
    add_text(bubble, core, Rect::at({90, 56}, kTextBox), line);
    Button& arrow = add_button(bubble, {.up = core.arrow_green}, {570, 390});

    arrow.set({.scale = 0}).on_first_tap([this, &arrow, &bubble] {
        game_.sounds.play_sound(Sound::click);
        ka_steps_.to(arrow, {.scale = 0}, 0.5s, ease::back_in).to(bubble, {.alpha = 0}, 1s);
        walk_out(ka_steps_.overlap(1s), *ka_).call([this] { remove_level_up_screen(); });
    });
    // The bubble starts 0.25s before Ka stops, at 0.75s, and the arrow follows at 1.25s, when the
    // bubble has its full size.
    ka_steps_.to(*ka_, {.x = 300}, 1s, ease::back_out)
        .overlap(0.25s)
        .to(bubble, {.scale = 1}, 0.5s, ease::back_out)
        .to(arrow, {.scale = 1}, 0.5s, ease::elastic_out);
}

void LevelUpScreen::level_up_normal(std::string_view praise) {
    const CoreSlots& core = game_.assets.core;
    Image& prompt = add_centred(*this, core.prompt_level_up_basic, {kStageCentre.x, 1600});
    add_text(prompt, core, Rect::around({350, 340}, kTextBox), praise);
    Button& ok = add_ok_button(prompt, core, {350, 515});

    ok.set({.scale = 0}).on_tap([this, &ok, &prompt] {
        game_.sounds.play_sound(Sound::click);
        // The first tap is counted whether or not a video is ready. If one is, the prompt stays
        // and OK still works, so a second tap leaves.
        if (click_count_++ == 0 && game_.services.check_for_rewarded_video())
            return game_.services.rewarded_video_prompt();
        ok.ignore_touches();
        walk_out(ka_steps_, *ka_).call([this] { remove_level_up_screen(); });
        // OK can be tapped from about 1s, while the prompt's entry lasts 2s. Left running, the
        // entry would pull at y against the exit.
        prompt.stop_tweens();
        prompt.timeline().to({.y = -prompt.size().y}, 1s, ease::back_in);
    });
    prompt.timeline().to({.y = kStageCentre.y}, 2s, ease::elastic_out);
    ok.timeline().wait(1s).to({.scale = 1}, 0.5s, ease::elastic_out);
    ka_steps_.to(*ka_, {.x = 200}, 1s, ease::back_out);
}

void LevelUpScreen::remove_level_up_screen() {
    remove();
    game_.switches.map_screen();
}

}  // namespace zibbo
