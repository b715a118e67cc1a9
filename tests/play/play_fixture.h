#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "board/rules/text.h"
#include "full_game/lone_level.h"

namespace zibbo::test {

/// Its one move is `kMove`, which lines up the three oranges of the bottom row.
inline constexpr std::string_view kFruit = "p y g b / y g b p / g b p r / o r o o";
inline constexpr rules::Swap kMove{{0, 3}, {1, 3}};

/// Ends a one-row board. A board that is left without a move is given a colour bomb, and these two
/// always are a move.
inline const std::string kSpareMove = " # @ @";

/// A board that `kMove` wins.
inline BoardSetup easy_win(std::string_view text = kFruit) {
    BoardSetup setup = setup_from(text);
    setup.state.threshold = 300;
    return setup;
}

/// A started game in which one level after another is put on the stage.
class PlayTest : public testing::Test {
protected:
    /// Replaces the level, and forgets what was heard, stored and opened so far.
    LoneLevel& open(const Progress& progress, const BoardSetup& setup) {
        close();
        static_cast<Progress&>(game.player) = progress;
        game.economy.store_all();
        game.life_timer.initial_setup();
        device.audio.played.clear();
        shell.attempts.clear();
        shell.mirrored.clear();
        shell.opened.clear();
        return level.emplace(shell, setup);
    }
    void begin(const Progress& progress, const BoardSetup& setup) {
        open(progress, setup).dismiss_intro();
    }
    void close() {
        if (level && level->screen) level->screen->remove();
    }

    const rules::Grid& grid() const { return level->state().grid; }
    std::string text() const { return rules::to_text(grid()); }
    int count(auto test) const { return grid().select(test).size(); }
    int heard(const std::string& sound) const {
        return device.audio.times_played("sound_" + sound);
    }
    Progress saved() { return saved_progress(device); }

    void wait_for(std::string_view picture) {
        player.wait_until([&] { return player.sees(picture); });
    }
    /// Taps where the picture is, whatever covers it and whether or not it takes touches.
    void tap_at(std::string_view picture) {
        player.tap(centre_on_stage(*player.visible(picture).at(0)));
    }

    FakeDevice device;
    Shell shell{device};
    Game& game = shell.game;
    ScriptedPlayer& player = shell.player;
    std::optional<LoneLevel> level;
};

}  // namespace zibbo::test
