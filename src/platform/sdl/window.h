#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"

struct SDL_Window;

namespace platform {

/// The game's one window. Throws std::runtime_error, in words for the player, without a display.
class Window {
public:
    /// Full screen unless a size is given. A window of a given size opens with the frame it is
    /// given centred in what panels and docks leave of the display; a size too large for that
    /// shrinks in its shape until the window, frame and all, fits there, and never below 64 a side.
    Window(const std::string& title, std::optional<engine::Vec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* native() const { return window_; }
    /// In the units of mouse positions, which on a dense display are larger than pixels.
    engine::Vec2 size() const;

private:
    SDL_Window* window_;
};

}  // namespace platform
