#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "board/rules/text.h"
#include "desktop/desktop.h"
#include "engine/display/image.h"
#include "full_game/full_game.h"
#include "full_game/level_player.h"
#include "launch/game_process.h"
#include "platform/file_storage.h"
#include "playtest/bot.h"
#include "process/server_probe.h"
#include "process/server_process.h"
#include "services/account/account_forms.h"

namespace zibbo::test {
namespace {

constexpr std::uint64_t kSeed = 1;
/// The game slows down on a machine that cannot draw four frames a second.
constexpr std::chrono::seconds kPatience = 3min;

/// Plays the real program with the mouse, a step behind a twin on the virtual clock. The twin has
/// the same seed, so it knows where the buttons will come to lie and which swaps there will be.
class FirstLevel : public testing::Test {
protected:
    Vec2 press_in_twin(std::string_view button) {
        twin_.player.wait_until([&] { return twin_.player.touchable(button) != nullptr; });
        twin_.player.wait(3s);
        const Vec2 centre = centre_on_stage(*twin_.player.touchable(button));
        twin_.player.tap(centre);
        return centre;
    }

    /// Waits for a trace line later than the one waited for last.
    void await(
        const std::string& line, const std::function<void()>& meanwhile = [] {}) {
        const auto has_come = [&] {
            const std::size_t found = game_.output().find(line, lines_read_);
            if (found == std::string::npos) {
                meanwhile();
                return game_.has_ended();
            }
            lines_read_ = found + line.size();
            return true;
        };
        if (!process::eventually(has_come, kPatience) || game_.has_ended())
            throw std::runtime_error(fmt::format("no \"{}\" in:\n{}", line, game_.output()));
    }

    /// A click that comes before the button does falls on nothing.
    void click_until(std::string_view button, const std::string& line) {
        constexpr auto kTimeBetweenClicks = 100ms;
        const Vec2 centre = press_in_twin(button);
        await(line, [&] {
            desktop_.click(centre);
            std::this_thread::sleep_for(kTimeBetweenClicks);
        });
    }

    void play_the_level() {
        LevelPlayer level(twin_.player, *twin_.startup.game_screen());
        level.dismiss_intro();
        const BoardGeometry& geometry = level.board().geometry();
        playtest::Bot bot(kSeed);
        while (level.is_in_play()) {
            const rules::Swap swap = bot.choose_swap(level.state()).value();
            level.play(swap);
            desktop_.drag(geometry.centre_of(swap.from), geometry.centre_of(swap.to));
            await(fmt::format("at rest after move {}: {}", level.state().num_moves_used,
                              rules::to_text(level.state().grid)));
        }
    }

    FakeDevice twins_device_;
    FullGame twin_{twins_device_, {.seed = kSeed}};

    process::ScratchFolder home_;
    process::ServerProcess server_{home_.file("zibbo.db")};
    Desktop desktop_;
    GameProcess game_{home_,
                      {desktop_.variable()},
                      {"--window", Desktop::kSize, "--verbose", "--seed", std::to_string(kSeed),
                       "--save-dir", "saves", "--server", server_.url()}};
    std::size_t lines_read_ = 0;
};

TEST_F(FirstLevel, IsPassedWithARealMouseAndReachesTheRecordAndTheServer) {
    await("screen: title");
    click_until("sign_home", "screen: story");
    click_until("btn_ok", "screen: map");
    click_until("button_play1", "screen: play");
    // Just one click here: a second might fall on the board.
    await("showing prompt_goals");
    desktop_.click(press_in_twin("btn_ok"));
    await("level 1 begins");
    play_the_level();
    ASSERT_EQ(twin_.game.player.level, 2) << "the bot needs a kinder seed";
    click_until("btn_ok", "screen: level passed");
    click_until("arrow_green", "screen: map");
    desktop_.close_windows();
    EXPECT_EQ(game_.wait(), 0) << game_.output();

    platform::FileStorage saves(home_.file("saves"));
    const SaveRecord record(saves);
    EXPECT_EQ(record.progress, (Progress{.level = 2}));
    EXPECT_EQ(existing_account(process::ServerProbe(server_.url()).account(record.zem_id)),
              record.progress);
}

}  // namespace
}  // namespace zibbo::test
