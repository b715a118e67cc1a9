#pragma once

#include <gtest/gtest.h>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window.h"

namespace platform {

/// A real window of 200 x 200 and its real renderer, which need no display.
struct Offscreen : testing::Test {
    static void SetUpTestSuite();

    Window window{"test", engine::Vec2{200, 200}};
    SdlRenderer renderer{window};
};

}  // namespace platform
