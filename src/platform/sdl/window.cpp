#include "platform/sdl/window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "platform/sdl/window_fit.h"
#include "platform/sdl/window_frame.h"

namespace platform {
namespace {

[[noreturn]] void give_up(const std::string& reason) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + reason);
}

bool shows_nothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// With no display, SDL falls back on a driver that shows nothing. Only someone who has asked for
/// that driver wants a game that cannot be seen.
bool fell_back_to_no_display() {
    return shows_nothing() && !SDL_getenv("SDL_VIDEODRIVER");
}

/// What is left of the display that a centred window opens on once panels and docks are left out.
engine::Rect usable_area() {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) SDL_GetDisplayBounds(0, &area);
    return engine::Rect::at({area.x, area.y}, {area.w, area.h});
}

/// Leaves alone what is already so: each change waits on the window manager.
void place(SDL_Window* window, const engine::Rect& where) {
    const int wide = static_cast<int>(where.size().x);
    const int high = static_cast<int>(where.size().y);
    const int left = static_cast<int>(where.min.x);
    const int top = static_cast<int>(where.min.y);
    int x = 0;
    int y = 0;
    SDL_GetWindowSize(window, &x, &y);
    if (x != wide || y != high) SDL_SetWindowSize(window, wide, high);
    SDL_GetWindowPosition(window, &x, &y);
    if (x == left && y == top) return;
    SDL_SetWindowPosition(window, left, top);
    // A window manager that has not told SDL of its frame may read a move as one of the frame, or
    // of some part of it; whichever it is, the window lands off by the same amount wherever it is
    // sent, so a second move makes up for it.
    SDL_GetWindowPosition(window, &x, &y);
    if (x != left || y != top) SDL_SetWindowPosition(window, 2 * left - x, 2 * top - y);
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
    engine::Vec2 extent = size.value_or(engine::Vec2{desktop.w, desktop.h});
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    const engine::Rect usable = usable_area();
    // A window that is never shown has no screen to be cut off by, and keeps the size of the
    // pictures taken of it.
    const std::optional<engine::Rect> bare =
        size && !shows_nothing() ? std::optional(placed_in(*size, usable)) : std::nullopt;
    if (bare) {
        extent = bare->size();
        x = static_cast<int>(bare->min.x);
        y = static_cast<int>(bare->min.y);
    }
    window_ = SDL_CreateWindow(title.c_str(), x, y, static_cast<int>(extent.x),
                               static_cast<int>(extent.y), flags);
    if (!window_) give_up(SDL_GetError());
    // The frame is known only now, and takes room that the window was given.
    if (const std::optional<WindowFrame> frame = bare ? frame_around(window_) : std::nullopt)
        place(window_, placed_in(*size, usable, *frame));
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
