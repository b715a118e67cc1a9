// Measures what needs a real window: launch time and peak memory, both beside a bare window in the
// same run, the cost of a board at rest, and the program's size. Fails if a target is missed.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "full_game/full_game.h"
#include "full_game/level_player.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/window.h"
#include "process/child.h"

namespace zibbo::test {
namespace {

using RealClock = std::chrono::steady_clock;

// An odd count gives the median a true middle: five launches lie below it and five above.
constexpr int kLaunches = 11;
constexpr Seconds kSettleTime = 2s;
constexpr Seconds kRestTime = 10s;

bool report(std::string_view what, double figure, std::string_view unit, double limit) {
    const bool met = figure <= limit;
    fmt::print("{:<44}{:>8.2f} {:<8}at most {:<6}{}\n", what, figure, unit, limit,
               met ? "" : "MISSED");
    return met;
}

// Reads word by word up to the kernel's figure for peak resident memory, which is in units of 1024
// bytes: 100000 there makes 102.4 MB. If the file or the entry is missing, the result is 0.
double peak_megabytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

/// Until the first frame that the program draws after it has printed `cue`.
Seconds time_to_frame(const std::vector<std::string>& command, std::string_view cue) {
    const RealClock::time_point start = RealClock::now();
    process::Child child(command);
    const bool drawn = process::eventually([&] {
        const std::string output = child.output();
        // Until the cue is printed, the inner search yields npos, from which the outer one finds
        // nothing. An empty cue is found at 0, so the first frame counts.
        return output.find("drew frame", output.find(cue)) != std::string::npos;
    });
    if (!drawn)
        throw std::runtime_error("no frame from " + command.front() + ":\n" + child.output());
    return RealClock::now() - start;
}

// Sorts its own copy, which must not be empty.
Seconds median(std::vector<Seconds> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

bool measure_launch() {
    const process::ScratchFolder saves;
    std::vector<Seconds> bare;
    std::vector<Seconds> game;
    // The bare window and the game take turns, so that a passing load on the machine hits both.
    for (int i = 0; i < kLaunches; ++i) {
        bare.push_back(time_to_frame({ZIBBO_BARE_WINDOW}, ""));
        game.push_back(time_to_frame(
            {ZIBBO_GAME, "--window", "1280x750", "--verbose", "--save-dir", saves.path()},
            "screen: title"));
    }
    fmt::print("title screen after {:.0f} ms, bare window after {:.0f} ms (medians of {})\n",
               median(game) / 1ms, median(bare) / 1ms, kLaunches);
    return report("launch to title screen", median(game) / median(bare), "x bare", 3);
}

double bare_window_megabytes() {
    process::Child bare({ZIBBO_BARE_WINDOW});
    // The peak has to be read after the frame, so that drawing counts, and while the child still
    // runs, since its /proc entry goes when it does.
    bare.wait_for_line("drew frame");
    return peak_megabytes(bare.pid());
}

/// The game in this process, with the real renderer and the real sound, on the virtual clock.
class WindowedGame {
public:
    WindowedGame() { save_progress(device_, {.level = 133}); }

    /// Title, story, the map with a page loaded by scrolling, and some moves of a level.
    void play_until_at_rest() {
        launch_.emplace(Settings{}, ports(), baked_assets());
        ScriptedPlayer player(*launch_, device_);
        const auto watch = [&player](Seconds time) {
            for (; time > 0s; time -= 0.1s) {
                player.wait(0.1s);
                player.look();
            }
        };
        for (const char* button : {"sign_home", "btn_ok"}) {
            watch(4s);
            player.tap(button);
        }
        // A pull of 1100 drags from y 50 to y 1150, and one of -1100 the other way, so the four
        // add up to zero.
        for (const float pull : {1100, 1100, -1100, -1100}) {
            watch(3s);
            player.drag({20, 600 - pull / 2}, {20, 600 + pull / 2});
        }
        player.tap("button_play1");
        watch(8s);

        LevelPlayer level(player, *launch_->game_screen());
        level.dismiss_intro();
        for (int move = 0; move < 3; ++move) level.play_any_move();
        watch(10s);
    }

    // Needs play_until_at_rest() first, as `launch_` is empty before it. Both timers are set
    // before the loop, which runs until the one at 12 s ends it. The counters are noted at 2 s, so
    // only the last 10 s are measured.
    bool measure_rest() {
        platform::SdlRuntime runtime;
        launch_->stage().root().after(kSettleTime + kRestTime, [&runtime] { runtime.exit(); });
        // The first frames answer the events with which the window came up.
        long frames_before = 0;
        std::clock_t cpu_before = 0;
        launch_->stage().root().after(kSettleTime, [&] {
            frames_before = renderer_.frames_drawn();
            cpu_before = std::clock();
        });
        platform::run_frame_loop(*launch_, window_, renderer_, runtime);

        // std::clock() counts the processor time of the whole process: 0.05 s over the 10 s would
        // be 0.5 % of a core.
        const Seconds cpu{static_cast<double>(std::clock() - cpu_before) / CLOCKS_PER_SEC};
        const auto frames = static_cast<double>(renderer_.frames_drawn() - frames_before);
        const bool still = report("frames drawn for a board at rest", frames, "", 0);
        return report("processor time for it", 100 * cpu / kRestTime, "% core", 1) && still;
    }

private:
    engine::Ports ports() {
        device_.screen = &renderer_;
        return {renderer_, audio_, device_.http, device_.storage, device_.runtime};
    }

    // The order of these members matters: the renderer is built from the window, and `launch_`,
    // which works with the members above it, is destroyed before them.
    platform::Window window_{"bench", Vec2{1280, 750}};
    platform::SdlRenderer renderer_{window_};
    platform::SdlAudio audio_;
    FakeDevice device_;
    std::optional<Startup> launch_;
};

}  // namespace
}  // namespace zibbo::test

int main() {
    using namespace zibbo::test;
    bool met = measure_launch();
    const double bare = bare_window_megabytes();

    WindowedGame game;
    game.play_until_at_rest();
    // `&=` does not short-circuit, so after a miss the later targets are still measured and
    // reported. The programs launched earlier were processes of their own and do not count in this
    // peak.
    met &= report(fmt::format("peak memory above a bare window's {:.0f} MB", bare),
                  peak_megabytes(getpid()) - bare, "MB", 256);
    met &= game.measure_rest();
    met &= report("the program with all assets",
                  static_cast<double>(std::filesystem::file_size(ZIBBO_GAME)) / 1e6, "MB", 30);
    return met ? 0 : 1;
}
