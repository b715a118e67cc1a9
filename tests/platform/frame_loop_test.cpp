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

void push_mouse(Uint32 type, SDL_Point at = {10, 10}) {
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = at.x, .y = at.y}});
}

void push_window(SDL_WindowEventID change) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
}

/// A program of one still picture, which notes all that the loop tells it.
struct FrameLoops : Offscreen, engine::Program {
    FrameLoops() : FrameLoops({200, 200}, {100, 100}) {}
    FrameLoops(engine::Vec2 window_size, engine::Vec2 stage_size)
        : Offscreen(window_size), still(stage_size, 1) {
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

    engine::Stage still;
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

/// The game's stage in a window wider than it: at a third of its size, between margins of 159
/// pixels, with a small target in its top left corner.
struct WideWindowLoops : FrameLoops {
    WideWindowLoops() : FrameLoops({1000, 400}, {2048, 1200}) {
        still.root().add<engine::Rectangle>(engine::Vec2{30, 30}, engine::kBlack).on_tap([this] {
            log.emplace_back("corner");
        });
    }
};

TEST_F(WideWindowLoops, ClicksAndTouchesLandWhereTheyAreAimedAndNotOnTheMargins) {
    const Uint32 shown = SDL_GetWindowID(window.native());
    run(0s, [shown] {
        // On the left margin, in the corner, in the middle, and on the right margin.
        const SDL_Point points[] = {{100, 200}, {165, 5}, {500, 200}, {900, 200}};
        for (const SDL_Point at : points) {
            push_mouse(SDL_MOUSEBUTTONDOWN, at);
            push_mouse(SDL_MOUSEBUTTONUP, at);
        }
        for (const SDL_Point at : points) {
            for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP})
                push({.tfinger = {.type = type,
                                  .touchId = 1,
                                  .x = static_cast<float>(at.x) / 1000,
                                  .y = static_cast<float>(at.y) / 400,
                                  .windowID = shown}});
        }
    });
    EXPECT_THAT(log, ElementsAre("corner", "tap", "corner", "tap"));
}

}  // namespace
}  // namespace platform
