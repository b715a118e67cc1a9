/*
 * Opens real SDL windows on an X screen that each test starts for itself, and compares where they
 * land with the usable area. The plain fixture runs without a window manager and asks SDL for
 * positions; the derived one runs once per manager and reads the window and its frame from the
 * desktop instead, polling until they settle. The environment has to name the driver and the
 * screen before SDL's video starts, so the suite's setup and the fixture's constructor set them.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "platform/offscreen.h"
#include "platform/sdl/window_frame.h"
#include "process/child.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;
using zibbo::test::Desktop;

/// Real windows on a screen of the test's own, which has no window manager and so no frames.
struct WindowsOnAScreen : testing::Test {
    static void SetUpTestSuite() {
        Offscreen::SetUpTestSuite();
        // Comes after the base setup and overwrites, so x11 is the driver that holds whatever was
        // set before.
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    WindowsOnAScreen() : WindowsOnAScreen(Desktop::kSize, Desktop::Manager::none) {}
    WindowsOnAScreen(std::string_view size, Desktop::Manager manager) : desktop(size, manager) {
        // `sizeof "DISPLAY"` is 8, the seven letters and the closing zero, so the cut removes
        // "DISPLAY=" and leaves the value. The body runs once `desktop` is built, so the screen is
        // there to be named.
        setenv("DISPLAY", desktop.variable().substr(sizeof "DISPLAY").c_str(), 1);
    }

    struct Placed {
        Rect window;
        Rect display;
        Rect usable;
    };

    // The queries run while `window` is alive; it closes on return, so the caller gets plain
    // numbers and the next call starts with no window of this one's left open.
    static Placed open(Vec2 asked) {
        const Window window("test", asked);
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(window.native(), &x, &y);
        SDL_Rect display{};
        SDL_GetDisplayBounds(0, &display);
        SDL_Rect usable{};
        SDL_GetDisplayUsableBounds(0, &usable);
        return {Rect::at({x, y}, window.size()),
                Rect::at({display.x, display.y}, {display.w, display.h}),
                Rect::at({usable.x, usable.y}, {usable.w, usable.h})};
    }

    const Desktop desktop;
};

struct Manager {
    const char* name;
    Desktop::Manager kind;
    /// Whether what its frames add is known as soon as a window is shown.
    bool tells_at_once;
};

void PrintTo(const Manager& manager, std::ostream* out) {
    *out << manager.name;
}

const Manager kManagers[] = {
    {"WithATaskbar", Desktop::Manager::with_taskbar, true},
    {"PublishingNothing", Desktop::Manager::frames_only, true},
    {"PublishingLate", Desktop::Manager::publishing_late, false},
};

/// Real windows on a screen of a common size, whose window manager frames them.
struct WindowsUnderAWindowManager : WindowsOnAScreen, testing::WithParamInterface<Manager> {
    WindowsUnderAWindowManager() : WindowsOnAScreen("1920x1080", GetParam().kind) {}

    /// Of the one window open, once the window manager has done with it.
    Desktop::Placement placement() const {
        const Rect work = desktop.work_area();
        Desktop::Placement where;
        // Waits up to two seconds for the framed window to lie inside the work area and within a
        // pixel of its middle in height. On a timeout the last reading is still returned, so the
        // caller's own checks fail with real numbers.
        process::eventually(
            [&] {
                where = desktop.placement("test");
                return where.framed.joined(work) == work &&
                       std::abs(where.framed.centre().y - work.centre().y) <= 1;
            },
            std::chrono::seconds(2));
        return where;
    }
};

TEST_F(WindowsOnAScreen, OneThatFitsOpensAtItsSizeInTheMiddle) {
    const Placed placed = open({256, 150});
    EXPECT_EQ(placed.window.size(), (Vec2{256, 150}));
    EXPECT_EQ(placed.window.centre(), placed.display.centre());
}

TEST_F(WindowsOnAScreen, OneAskedLargerShrinksInItsShapeToFitCentredInTheUsableArea) {
    // This small window is opened only to learn the usable area, from which the sizes below are
    // made.
    const Vec2 usable = open({64, 64}).usable.size();
    // Each pair goes over in at least one direction. With {2, 1} the width has to halve, so the
    // height halves too and only the width fills the area.
    for (const Vec2 times : {Vec2{4, 4}, Vec2{2, 1}, Vec2{1, 2}, Vec2{1.5f, 0.5f}}) {
        const Vec2 asked{usable.x * times.x, usable.y * times.y};
        const Placed placed = open(asked);
        const Rect& window = placed.window;
        SCOPED_TRACE(testing::Message() << "asked " << asked.x << " x " << asked.y);
        EXPECT_GE(window.min.x, placed.usable.min.x);
        EXPECT_GE(window.min.y, placed.usable.min.y);
        EXPECT_LE(window.max.x, placed.usable.max.x);
        EXPECT_LE(window.max.y, placed.usable.max.y);
        EXPECT_TRUE(window.size().x == usable.x || window.size().y == usable.y);
        EXPECT_NEAR(window.size().x / window.size().y, asked.x / asked.y, 0.01f);
        EXPECT_NEAR(window.centre().x, placed.usable.centre().x, 1);
        EXPECT_NEAR(window.centre().y, placed.usable.centre().y, 1);
    }
}

TEST_P(WindowsUnderAWindowManager, OpenFrameAndAllCentredInTheWorkAreaAtTheirSizeWhereTheyFit) {
    constexpr float kSmallest = 64;
    const Rect work = desktop.work_area();
    for (const Vec2 asked : {Vec2{1280, 750}, Vec2{1500, 1022}, Vec2{1900, 1000}, Vec2{1600, 1040},
                             Vec2{3840, 2100}, Vec2{64, 16384}, Vec2{16384, 64}}) {
        SCOPED_TRACE(testing::Message() << "asked " << asked.x << " x " << asked.y);
        const Window window("test", asked);
        const auto [inside, framed] = placement();
        EXPECT_EQ(framed.joined(work), work);
        EXPECT_NEAR(framed.centre().x, work.centre().x, 1);
        EXPECT_NEAR(framed.centre().y, work.centre().y, 1);

        // The frame's share is measured from the placed window, so the same sums hold for managers
        // with different frames.
        const Vec2 room = work.size() - (framed.size() - inside.size());
        const Vec2 size = inside.size();
        // Capped at 1 because a window is never enlarged. `min` then returns exactly 1, which
        // makes the comparison below exact.
        const float scale = std::min({room.x / asked.x, room.y / asked.y, 1.0f});
        if (scale == 1) {
            EXPECT_EQ(size, asked);
        } else if (std::min(asked.x, asked.y) * scale >= kSmallest) {
            EXPECT_TRUE(size.x == room.x || size.y == room.y);
            EXPECT_NEAR(size.x / size.y, asked.x / asked.y, 0.01f);
        } else {
            // A window of 64 x 16384 scaled to a room about 1000 high would be some 4 wide. It
            // keeps 64 instead, gives up its shape and fills the room along its long side.
            EXPECT_EQ(std::min(size.x, size.y), kSmallest);
            EXPECT_EQ(std::max(size.x, size.y), asked.x > asked.y ? room.x : room.y);
        }
    }
}

TEST_P(WindowsUnderAWindowManager, HaveTheFrameThatTheXServerShows) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    // Made with SDL directly, so that `frame_around` is tried alone, without the placing that
    // `Window` does.
    SDL_Window* window = SDL_CreateWindow("test", 200, 100, 640, 360, 0);
    ASSERT_NE(window, nullptr);
    const auto asked = std::chrono::steady_clock::now();
    const std::optional<WindowFrame> frame = frame_around(window);
    const auto told = std::chrono::steady_clock::now();
    // Read after the clock has stopped, so that it does not count towards the limit, and before
    // the window is destroyed, since it needs the window on the screen. The checks come after the
    // cleanup, so a failing one leaves no window behind.
    const auto [inside, framed] = desktop.placement("test");
    SDL_DestroyWindow(window);
    SDL_Quit();

    // Half of what a manager that says it publishes its frames is waited on.
    if (GetParam().tells_at_once) {
        EXPECT_LT(told - asked, std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(*frame, (WindowFrame{.top = static_cast<int>(inside.min.y - framed.min.y),
                                   .left = static_cast<int>(inside.min.x - framed.min.x),
                                   .bottom = static_cast<int>(framed.max.y - inside.max.y),
                                   .right = static_cast<int>(framed.max.x - inside.max.x)}));
}

// GoogleTest builds test names from these strings, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Managers, WindowsUnderAWindowManager, testing::ValuesIn(kManagers),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform
