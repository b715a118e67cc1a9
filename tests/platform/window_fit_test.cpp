/*
 * Checks the arithmetic that fits a window and its frame into the usable part of a screen, without
 * opening any window. `shrunk_to_fit` gives nothing when the window fits as asked, while
 * `placed_in` gives a place in either case. Both tests share one table type, whose rectangles
 * describe the window's inside, without its frame.
 */
#include "platform/sdl/window_fit.h"

#include <gtest/gtest.h>

namespace engine {

// GoogleTest finds this by the argument's namespace, so it has to live beside `Rect` for failures
// to show readable numbers.
static void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.size().x << " x " << rect.size().y << " at (" << rect.min.x << ", " << rect.min.y
         << ')';
}

}  // namespace engine

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr Rect kScreen = Rect::at({0, 0}, {1920, 1080});
constexpr Rect kUnderPanel = Rect::at({0, 0}, {1920, 1054});
constexpr WindowFrame kFrame{.top = 24, .left = 5, .bottom = 5, .right = 5};

struct Case {
    const char* what;
    Vec2 asked;
    Rect usable;
    WindowFrame frame;
    std::optional<Rect> fitted;
};

TEST(WindowFit, ShrinksOnlyAWindowThatDoesNotFitAndKeepsItsShapeWithTheFrameInside) {
    // "Above a panel" leaves 1920 - 10 by 1054 - 29, or 1910 x 1025, inside the frame. The scale
    // is 1025/1200, the width 2048 x 0.854 = 1749, and the left edge (1920 - 1759) / 2 + 5 = 85.5,
    // expected as 85: sizes go to the nearest whole number, positions drop the half. A side is not
    // shrunk below 64, or below what was asked if that is less, even at the cost of the shape.
    const Case cases[] = {
        {"fits", {1100, 450}, kScreen, {}, std::nullopt},
        {"fits exactly", {1920, 1080}, kScreen, {}, std::nullopt},
        {"fits with its frame", {1100, 450}, kUnderPanel, kFrame, std::nullopt},
        {"too wide", {2400, 600}, kScreen, {}, Rect::at({0, 300}, {1920, 480})},
        {"too tall", {800, 1600}, kScreen, {}, Rect::at({690, 0}, {540, 1080})},
        {"both, in the stage's shape", {2048, 1200}, kScreen, {}, Rect::at({38, 0}, {1843, 1080})},
        {"both, square", {3000, 3000}, kScreen, {}, Rect::at({420, 0}, {1080, 1080})},
        {"above a panel", {2048, 1200}, kUnderPanel, kFrame, Rect::at({85, 24}, {1749, 1025})},
        {"fits bare but not framed",
         {1920, 1040},
         kUnderPanel,
         kFrame,
         Rect::at({14, 24}, {1892, 1025})},
        {"below a panel",
         {1280, 750},
         Rect::at({0, 30}, {1280, 720}),
         {},
         Rect::at({25, 30}, {1229, 720})},
        {"on a second display",
         {2560, 1440},
         Rect::at({1920, 0}, {1280, 1024}),
         {},
         Rect::at({1920, 152}, {1280, 720})},
        {"too thin to keep its shape",
         {64, 16384},
         kUnderPanel,
         kFrame,
         Rect::at({928, 24}, {64, 1025})},
        {"too flat to keep its shape",
         {16384, 64},
         kUnderPanel,
         kFrame,
         Rect::at({5, 504}, {1910, 64})},
        {"thinner than the least, asked so",
         {40, 3000},
         kScreen,
         {},
         Rect::at({940, 0}, {40, 1080})},
    };
    for (const auto& test : cases) {
        const std::optional<Rect> fitted = shrunk_to_fit(test.asked, test.usable, test.frame);
        EXPECT_EQ(fitted, test.fitted) << test.what;
        if (!fitted) continue;
        const Rect outside{fitted->min - Vec2{test.frame.left, test.frame.top},
                           fitted->max + Vec2{test.frame.right, test.frame.bottom}};
        // Joining changes nothing only if the framed window lies wholly inside the usable area.
        EXPECT_EQ(outside.joined(test.usable), test.usable) << test.what;
    }
}

TEST(WindowFit, PlacesAWindowThatFitsAtItsSizeWithItsFrameCentredInTheUsableArea) {
    // In the framed case the whole is 1510 x 1051, so the inside starts at (1920 - 1510) / 2 + 5 =
    // 210 and at 1.5 + 24 = 25.5, expected as 25.
    const Case cases[] = {
        {"bare", {1280, 750}, Rect::at({0, 0}, {1280, 750}), {}, Rect::at({0, 0}, {1280, 750})},
        {"framed above a panel",
         {1500, 1022},
         kUnderPanel,
         kFrame,
         Rect::at({210, 25}, {1500, 1022})},
        {"below a panel",
         {1240, 660},
         Rect::at({0, 30}, {1280, 690}),
         {},
         Rect::at({20, 45}, {1240, 660})},
        {"too large", {2400, 600}, kScreen, {}, Rect::at({0, 300}, {1920, 480})},
    };
    for (const auto& test : cases)
        EXPECT_EQ(placed_in(test.asked, test.usable, test.frame), test.fitted) << test.what;
}

}  // namespace
}  // namespace platform
