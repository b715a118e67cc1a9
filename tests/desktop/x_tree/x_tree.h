#pragma once

#include <memory>
#include <string>
#include <vector>

#include <X11/Xlib.h>

#include "engine/core/geometry.h"

namespace zibbo::test {

/// What the tests read off an X server's window tree, straight from the server, so that they do
/// not take the game's word for where its window is.
using Connection = std::unique_ptr<Display, int (*)(Display*)>;

/// Throws where there is no such display.
Connection connect_to(const std::string& name);

/// Including its X border, which a window manager's frame may have.
engine::Rect outline_of(Display* display, Window window);

struct Family {
    Window parent = 0;
    std::vector<Window> children;
};

Family family_of(Display* display, Window window);

/// The window itself where nothing holds it, else the frame that a window manager has put around
/// it, which is a child of the root.
Window outermost(Display* display, Window window);

}  // namespace zibbo::test
