#include "platform/sdl/window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>

namespace platform {
namespace {

[[noreturn]] void give_up(const std::string& reason) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + reason);
}

/// With no display, SDL falls back on a driver that shows nothing. Only someone who has asked for
/// that driver wants a game that cannot be seen.
bool fell_back_to_no_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Window::Window(const std::string& title, std::optional<engine::Vec2> size) {
    // Fingers and the mouse are read apart; neither may be echoed as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) give_up(SDL_GetError());
    if (fell_back_to_no_display()) give_up("there is no display");

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(0, &desktop);
    const engine::Vec2 extent = size.value_or(engine::Vec2{desktop.w, desktop.h});
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(extent.x), static_cast<int>(extent.y), flags);
    if (!window_) give_up(SDL_GetError());
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

engine::Vec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

}  // namespace platform
