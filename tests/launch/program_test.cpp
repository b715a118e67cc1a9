/*
 * Runs the built program as a child process and judges it by its exit code, its output and the
 * files it leaves. Each test has a scratch home folder, and those that need a display bring up
 * their own desktop.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "desktop/desktop.h"
#include "launch/game_process.h"

namespace zibbo::test {
namespace {

using testing::ContainsRegex;
using testing::MatchesRegex;
using testing::Not;

const Words kInAWindow{"--window", Desktop::kSize, "--verbose"};

TEST(Program, SaysSoInOneLineWhenThereIsNoDisplay) {
    const process::ScratchFolder home;
    GameProcess game(home, {}, {});
    EXPECT_EQ(game.wait(), 1);
    // The pattern must match the whole output, so a second line would fail the test.
    EXPECT_THAT(game.output(), MatchesRegex("zibbo: cannot open a window: [^\n]+\n"));
}

TEST(Program, SaysSoInOneLineWhenThereIsNoUsableRenderer) {
    const process::ScratchFolder home;
    const Desktop desktop;
    GameProcess game(home, {desktop.variable(), "SDL_RENDER_DRIVER=software"}, {});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output(), MatchesRegex("zibbo: no usable GPU renderer: [^\n]+\n"));
}

TEST(Program, EndsCleanlyWhenItsWindowIsClosedOrItIsToldTo) {
    const process::ScratchFolder home;
    const Desktop desktop;
    // Here 0 stands for closing the window, and the other values are signals to send.
    for (const int signal : {0, SIGTERM, SIGINT}) {
        GameProcess game(home, {desktop.variable()}, kInAWindow);
        game.wait_for_line("screen: title");
        if (signal == 0) desktop.close_windows();
        EXPECT_EQ(signal == 0 ? game.wait() : game.stop(signal), 0) << game.output();
        EXPECT_THAT(game.output(), Not(ContainsRegex("warning|error")));
    }
}

TEST(Program, IsOneFileThatRunsFromAnyFolderEvenWithoutSound) {
    const process::ScratchFolder home;
    const Desktop desktop;
    std::filesystem::copy_file(ZIBBO_GAME, home.file("a copy"));
    // This sound driver follows the dummy one in the environment that GameProcess builds, and the
    // later assignment wins.
    GameProcess game(home, {desktop.variable(), "SDL_AUDIODRIVER=none"}, kInAWindow, "./a copy");
    game.wait_for_line("playing without sound");
    game.wait_for_line("screen: title");
    EXPECT_EQ(game.stop(SIGTERM), 0) << game.output();
    EXPECT_TRUE(std::filesystem::exists(home.file(".local/share/zibbo/_so.json")));
}

}  // namespace
}  // namespace zibbo::test
