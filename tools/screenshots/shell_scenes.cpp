/*
 * Photographs the close dialog, the loading cover and the instruction card in one continuous run
 * on a single shell.
 */
#include "screenshots/scenes.h"

namespace zibbo::test {

void shoot_shell(Studio& studio) {
    Shell shell(studio.new_device({.level = 128, .lives = 3, .coins = 1240}));
    ScriptedPlayer& player = shell.player;

    player.tap("top_bar_buttons_010");
    player.wait(2s);
    player.tap("btn_close");
    player.wait(1s);
    studio.shoot(player, "close_dialog");
    player.tap("x");

    // Set before the switch, so the game screen opens on level 4, not 128.
    shell.game.player.level = 4;
    shell.game.switches.game_screen();
    studio.shoot(player, "loading");
    player.wait(2s);
    studio.shoot(player, "instruction_card");
}

}  // namespace zibbo::test
