#pragma once

#include <optional>

#include "platform/sdl/window_fit.h"

struct SDL_Window;

namespace platform {

/// The frame that a window manager has put around a window just shown, as soon as it tells. A
/// window that no window manager has taken into a frame of its own, as on a display where none
/// runs, has none and is not waited on; one that has been is waited on a little and no longer.
std::optional<WindowFrame> frame_around(SDL_Window* window);

}  // namespace platform
