/*
 * Drives the whole shell through a scripted player on fake devices and checks the top bar, the
 * music and the switching between screens. The device outlives the shell, so a second shell on the
 * same device stands for a restart with the old save. Most effects take time: a test taps or
 * switches, lets the player wait, and then looks at the pictures, the audio counters or the
 * atlases held by the renderer.
 */
#include "support/shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_error.h"
#include "engine/display/image.h"

namespace zibbo::test {
namespace {

using testing::ElementsAre;

constexpr std::string_view kSoundOn = "top_bar_buttons_000";
constexpr std::string_view kSoundOff = "top_bar_buttons_001";
constexpr std::string_view kMusicOn = "top_bar_buttons_002";
constexpr std::string_view kMusicOff = "top_bar_buttons_003";
constexpr std::string_view kGear = "top_bar_buttons_010";

// The gear toggles the bar, so calling this on a lowered bar raises it again. The second of
// waiting lets the movement finish before the buttons are tapped.
void lower_top_bar(ScriptedPlayer& player) {
    player.tap(kGear);
    player.wait(1s);
}

TEST(TopBar, BothSwitchesActAtOnceAndSurviveARestart) {
    FakeDevice device;
    {
        // The inner scope destroys the first shell before the second one is built on the same
        // device.
        Shell shell(device);
        lower_top_bar(shell.player);
        shell.player.tap(kSoundOn);
        EXPECT_TRUE(device.audio.music_playing);
        // Sound is already muted here, so this press adds nothing to the played sounds and the
        // count stays at 2.
        shell.player.tap(kMusicOn);
        EXPECT_FALSE(device.audio.music_playing);
        EXPECT_EQ(device.audio.played.size(), 2) << "the gear and the press that muted";
    }
    Shell shell(device);
    // Coming back from a minute away must not start music that the saved switch keeps muted.
    shell.player.go_away(1min);
    EXPECT_FALSE(device.audio.music_playing);
    lower_top_bar(shell.player);
    shell.player.tap(kMusicOff);
    shell.player.tap(kSoundOff);
    EXPECT_TRUE(device.audio.music_playing);
    // The gear, the music switch and the press that unmutes are all silent, so the count is still
    // 2 from the first shell.
    EXPECT_EQ(device.audio.played.size(), 2);
}

TEST(TopBar, ReversesFromWhereItIsAndAsksBeforeClosing) {
    FakeDevice device;
    Shell shell(device);
    ScriptedPlayer& player = shell.player;
    player.tap(kGear);
    // This is too short for the bar to come down fully, so the next tap on the gear catches it on
    // its way and must send it back up.
    player.wait(0.2s);
    lower_top_bar(player);
    EXPECT_FALSE(player.sees("btn_close"));

    lower_top_bar(player);
    player.tap("btn_close");
    player.wait(1s);
    EXPECT_FALSE(player.touchable(kGear));
    // Dismissing the prompt leaves the game running and the close button usable. Only a confirmed
    // prompt exits.
    player.tap("x");
    EXPECT_FALSE(device.runtime.exited);
    player.tap("btn_close");
    player.tap("btn_ok");
    EXPECT_TRUE(device.runtime.exited);
}

TEST(TopBar, HasASocialButtonExceptOnAmazon) {
    for (const Platform platform : {Platform::google, Platform::amazon}) {
        FakeDevice device;
        Shell shell(device, 1, platform);
        lower_top_bar(shell.player);
        // The tap goes to a position and not to a picture, because on Amazon there is no button to
        // look up there.
        shell.player.tap(Vec2{500, 65});
        EXPECT_EQ(shell.login_requests, platform == Platform::google ? 1 : 0);
    }
}

TEST(Music, StopsWhileAwayAndIsNeverStartedOverItself) {
    FakeDevice device;
    Shell shell(device);
    // Both calls would start the music if it were silent. As it is already playing, the number of
    // starts must stay at 1.
    shell.game.sounds.update_muting();
    shell.handle_activate();
    EXPECT_EQ(device.audio.music_starts, 1);
    shell.handle_deactivate();
    EXPECT_FALSE(device.audio.music_playing);
    shell.handle_activate();
    EXPECT_EQ(device.audio.music_starts, 2);
}

TEST(Switches, HoldOnlyThePicturesOfTheScreenThatShows) {
    FakeDevice device;
    Shell shell(device);
    Switches& switches = shell.game.switches;
    // Calls the given switch and waits 7 seconds, which outlasts the loading and the six-second
    // level card, so the count is taken once the next screen has settled.
    const auto held_after = [&](void (Switches::*next)()) {
        (switches.*next)();
        shell.player.wait(7s);
        return device.renderer.atlases.size();
    };
    held_after(&Switches::legend_screen);
    const std::size_t on_map = held_after(&Switches::map_screen);
    // The request names three maps but adds only two atlases. Both must be gone again when the map
    // screen is next measured against on_map.
    switches.get_map(std::array{0, 1, 2}, [] {});
    shell.player.wait(1s);
    EXPECT_EQ(device.renderer.atlases.size(), on_map + 2);

    const std::size_t in_play = held_after(&Switches::game_screen);
    const std::size_t lasting = held_after(&Switches::lose_screen);
    // The lose screen gives the baseline of atlases that stay loaded. Play and map must each hold
    // more than that, or the equalities below would prove little.
    EXPECT_LT(lasting, std::min(in_play, on_map));
    EXPECT_EQ(held_after(&Switches::map_screen), on_map);
    EXPECT_EQ(held_after(&Switches::game_screen), in_play);
    EXPECT_EQ(held_after(&Switches::level_up_screen), lasting);
    EXPECT_FALSE(shell.game.assets.home.loaded() || shell.game.assets.legend.loaded());
}

TEST(Switches, FreeTheTitleOnTheWayToTheLivesScreenToo) {
    FakeDevice device;
    Shell shell(device);
    shell.game.switches.no_lives_from_home();
    EXPECT_FALSE(shell.game.assets.home.loaded());
}

TEST(Switches, ShowTheLevelsCardForSixSecondsBeforePlay) {
    const std::pair<int, const char*> cases[] = {{1, "instructions_atomic"},
                                                 {16, "instructions_fire"},
                                                 {20, "instructions_choco_cookie"},
                                                 {21, "instructions_"}};
    for (const auto& [level, card] : cases) {
        FakeDevice device;
        save_progress(device, {.level = level});
        Shell shell(device);
        shell.game.switches.game_screen();
        // This call comes while the game screen is still loading.
        shell.game.start_game();
        EXPECT_FALSE(shell.player.touchable(kGear)) << "a late login must not lift the overlay";
        // The six seconds run from the moment the loading overlay disappears, so the wait below
        // starts there: nothing opens after 5.9 seconds, and play opens 0.1 later.
        shell.player.wait_until([&] { return !shell.game.loading.visible; });
        EXPECT_TRUE(shell.player.sees(card)) << level;

        shell.player.wait(5.9s);
        EXPECT_THAT(shell.opened, ElementsAre(Screen::home));
        shell.player.wait(0.1s);
        EXPECT_THAT(shell.opened, ElementsAre(Screen::home, Screen::play));
    }
}

TEST(Switches, BuryNoPromptUnderTheNextScreen) {
    FakeDevice device;
    Shell shell(device);
    Game& game = shell.game;
    lower_top_bar(shell.player);
    game.facebook_sprite = game.mother_sprite.add();
    shell.player.tap("btn_close");
    shell.player.wait(1s);

    // A white rectangle over the full stage covers whatever was added before it. The prompt must
    // still end up on top and touchable, with the gear blocked beneath it.
    game.mother_sprite.add<Rectangle>(kStageSize, engine::kWhite);
    game.switches.lose_screen();
    EXPECT_FALSE(game.facebook_sprite);
    EXPECT_FALSE(shell.player.touchable(kGear));
    EXPECT_TRUE(shell.player.touchable("btn_ok"));
}

TEST(Switches, ALoadThatFailsEndsTheGameAndNamesTheAsset) {
    FakeDevice device;
    Shell shell(device);
    // Failure is switched on after the shell is built, so the shell's own pictures load normally
    // and the fault falls on the legend.
    device.renderer.failing = true;
    shell.game.switches.legend_screen();
    // The switch itself returns normally. The error comes out of a later step of the player, which
    // is why the wait is wrapped and not the call above.
    EXPECT_THAT([&] { shell.player.wait(1s); },
                testing::ThrowsMessage<engine::AssetError>(testing::HasSubstr("legend/")));
}

}  // namespace
}  // namespace zibbo::test
