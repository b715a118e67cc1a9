#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "platform/offscreen.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

/// Real windows on a screen of the test's own, which has no window manager and so no frames.
struct WindowsOnAScreen : testing::Test {
    static void SetUpTestSuite() {
        Offscreen::SetUpTestSuite();
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    WindowsOnAScreen() {
        setenv("DISPLAY", desktop.variable().substr(sizeof "DISPLAY").c_str(), 1);
    }

    struct Placed {
        Rect window;
        Rect display;
        Rect usable;
    };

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

    const zibbo::test::Desktop desktop;
};

TEST_F(WindowsOnAScreen, OneThatFitsOpensAtItsSizeInTheMiddle) {
    const Placed placed = open({256, 150});
    EXPECT_EQ(placed.window.size(), (Vec2{256, 150}));
    EXPECT_EQ(placed.window.centre(), placed.display.centre());
}

TEST_F(WindowsOnAScreen, OneAskedLargerShrinksInItsShapeToFitCentredInTheUsableArea) {
    const Vec2 usable = open({64, 64}).usable.size();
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

}  // namespace
}  // namespace platform
