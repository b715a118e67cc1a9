#pragma once

#include <gtest/gtest.h>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window.h"

namespace platform {

/// A real window, of 200 x 200 unless told otherwise, and its real renderer, which need no display.
struct Offscreen : testing::Test {
    static void SetUpTestSuite();

    Offscreen() : Offscreen({200, 200}) {}
    explicit Offscreen(engine::Vec2 window_size) : window("test", window_size) {}

    Window window;
    SdlRenderer renderer{window};
};

}  // namespace platform
