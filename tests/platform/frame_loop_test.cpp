#include "platform/sdl/frame_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/display/image.h"
#include "engine/display/stage.h"
#include "engine/program.h"
#include "platform/offscreen.h"
#include "support/fake_device.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void push_mouse(Uint32 type) {
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 10, .y = 10}});
}

void push_window(SDL_WindowEventID change) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
}

/// A program of one still picture, which notes all that the loop tells it.
struct FrameLoops : Offscreen, engine::Program {
    FrameLoops() {
        still.root().add<engine::Rectangle>(still.size(), engine::kWhite).on_tap([this] {
            log.emplace_back("tap");
        });
    }

    engine::Stage& stage() override { return still; }
    void step() override { still.step(); }
    void handle_deactivate() override { log.emplace_back("away"); }
    void handle_activate() override { log.emplace_back("back"); }

    /// Runs until a while after `action`, which comes at that game time.
    void run(engine::Seconds time, engine::Action action) {
        still.root().after(time, std::move(action));
        still.root().after(time + 0.5s, [] { push({.type = SDL_QUIT}); });
        run_frame_loop(*this, window, renderer, runtime);
    }

    engine::Stage still{{100, 100}, 1};
    zibbo::test::FakeRuntime runtime;
    std::vector<std::string> log;
};

TEST_F(FrameLoops, MinimisingCutsOffAPressAndNothingIsHeardUntilTheReturn) {
    run(0s, [] {
        push_mouse(SDL_MOUSEBUTTONDOWN);
        push_window(SDL_WINDOWEVENT_MINIMIZED);
        push_mouse(SDL_MOUSEBUTTONDOWN);
        push_window(SDL_WINDOWEVENT_RESTORED);
        push_window(SDL_WINDOWEVENT_MAXIMIZED);
        push_mouse(SDL_MOUSEBUTTONUP);
    });
    EXPECT_THAT(log, ElementsAre("away", "back"));
}

TEST_F(FrameLoops, TimeSpentSuspendedIsTimeAway) {
    run(0s, [this] { runtime.time += 2h; });
    EXPECT_THAT(log, ElementsAre("away", "back"));
}

TEST_F(FrameLoops, WhileItDozesTimersStillFireAndTapsStillCount) {
    run(2s, [] {
        push_mouse(SDL_MOUSEBUTTONDOWN);
        push_mouse(SDL_MOUSEBUTTONUP);
    });
    EXPECT_THAT(log, ElementsAre("tap"));
}

}  // namespace
}  // namespace platform
