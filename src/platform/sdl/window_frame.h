#pragma once

#include <optional>

#include "platform/sdl/window_fit.h"

struct SDL_Window;

namespace platform {

/// The frame that a window manager has put around a window just shown. A window that no window
/// manager has taken into a frame of its own, as on a display where none runs, has none. Where the
/// manager publishes what its frames add, that is waited on a little and no longer, since it leaves
/// out borders that are there but not drawn; elsewhere, and once the wait is over, the frame is
/// read at once off the window that holds this one.
std::optional<WindowFrame> frame_around(SDL_Window* window);

}  // namespace platform
