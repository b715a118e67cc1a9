/*
 * Photographs the opening, the screens for a passed and a failed level, and the offer of lives.
 * The opening runs a FullGame from its splash through the title to the story, while the others put
 * one screen straight onto a Shell, so no level has to be played first. Each function takes a new
 * device and shares no progress with the rest.
 */
#include "full_game/full_game.h"
#include "screens/level_up_screen.h"
#include "screens/lose_screen.h"
#include "screens/story.h"
#include "screenshots/scenes.h"

namespace zibbo::test {
namespace {

void shoot_opening(Studio& studio) {
    FullGame run(studio.new_device());
    studio.shoot(run.player, "splash");
    run.wait_for(Screen::home);
    run.player.wait(7.5s);
    studio.shoot(run.player, "title");

    run.player.tap("sign_home");
    run.wait_for(Screen::legend);
    run.player.wait(5.5s);
    studio.shoot(run.player, "story");
}

void shoot_level_passed(Studio& studio, int level, const std::string& name) {
    // The record is already one past the level just passed, so 246 needs a player at 247.
    Shell shell(studio.new_device({.level = level + 1}));
    shell.game.mother_sprite.add<LevelUpScreen>(shell.game, Story(baked_assets()));
    shell.player.wait(5s);
    studio.shoot(shell.player, name);
}

void shoot_level_failed(Studio& studio) {
    // With no lives left, the OK below leads on to buying some.
    Shell shell(studio.new_device({.lives = 0}));
    shell.game.mother_sprite.add<LoseScreen>(shell.game);
    shell.player.wait(5s);
    studio.shoot(shell.player, "level_failed");

    shell.player.tap("btn_ok");
    shell.player.wait(2s);
    studio.shoot(shell.player, "buy_lives");
}

}  // namespace

void shoot_screens(Studio& studio) {
    shoot_opening(studio);
    shoot_level_passed(studio, 246, "level_passed_story");
    shoot_level_passed(studio, 4, "level_passed_praise");
    shoot_level_failed(studio);
}

}  // namespace zibbo::test
