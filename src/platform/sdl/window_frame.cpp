#include "platform/sdl/window_frame.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {
namespace {

/// A window manager that frames windows takes each into a window of its own before it shows it, so
/// once a window is shown, its parent tells.
bool is_framed(SDL_Window* window) {
    SDL_SysWMinfo native{};
    SDL_VERSION(&native.version);
    if (!SDL_GetWindowWMInfo(window, &native) || native.subsystem != SDL_SYSWM_X11) return false;
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(native.info.x11.display, native.info.x11.window, &root, &parent, &children,
                   &count) == 0)
        return false;
    XFree(children);
    return parent != root;
}

}  // namespace

std::optional<WindowFrame> frame_around(SDL_Window* window) {
    if (!is_framed(window)) return std::nullopt;
    // The window manager tells what the frame adds only once it has put it up.
    constexpr Uint64 kPatience = 200;
    const Uint64 deadline = SDL_GetTicks64() + kPatience;
    WindowFrame frame;
    do {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom,
                                     &frame.right) != 0)
            return std::nullopt;
        if (frame != WindowFrame{}) return frame;
        SDL_Delay(5);
    } while (SDL_GetTicks64() < deadline);
    return std::nullopt;
}

}  // namespace platform
