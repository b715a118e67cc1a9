#include "platform/sdl/window_frame.h"

#include <algorithm>
#include <memory>
#include <span>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace platform {
namespace {

struct Native {
    Display* display = nullptr;
    ::Window window = 0;
};

std::optional<Native> native_of(SDL_Window* window) {
    SDL_SysWMinfo native{};
    SDL_VERSION(&native.version);
    if (!SDL_GetWindowWMInfo(window, &native) || native.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return Native{native.info.x11.display, native.info.x11.window};
}

/// A window manager that frames windows takes each into a window of its own before it shows it,
/// and that window, or one that holds it, is a child of the root; so once a window is shown, the
/// tree tells its frame.
std::optional<::Window> frame_window(const Native& native) {
    for (::Window window = native.window;;) {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(native.display, window, &root, &parent, &children, &count) == 0)
            return std::nullopt;
        XFree(children);
        if (parent == 0) return std::nullopt;
        if (parent == root) return window == native.window ? std::nullopt : std::optional(window);
        window = parent;
    }
}

/// Its X border included, on the root.
engine::Rect outline_of(Display* display, ::Window window) {
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned wide = 0;
    unsigned high = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display, window, &root, &x, &y, &wide, &high, &border, &depth);
    ::Window child = 0;
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    const auto edge = static_cast<float>(border);
    return engine::Rect::at({x - edge, y - edge}, {wide + 2 * edge, high + 2 * edge});
}

WindowFrame frame_in_tree(Display* display, ::Window window, ::Window frame) {
    const engine::Rect inside = outline_of(display, window);
    const engine::Rect outside = outline_of(display, frame);
    return {.top = static_cast<int>(inside.min.y - outside.min.y),
            .left = static_cast<int>(inside.min.x - outside.min.x),
            .bottom = static_cast<int>(outside.max.y - inside.max.y),
            .right = static_cast<int>(outside.max.x - inside.max.x)};
}

/// A window manager lists on the root what it publishes.
bool publishes_frames(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left_over = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display),
                       XInternAtom(display, "_NET_SUPPORTED", False), 0, 4096, False, XA_ATOM,
                       &type, &format, &count, &left_over, &data);
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (type != XA_ATOM || format != 32) return false;
    const std::span<const Atom> listed(reinterpret_cast<const Atom*>(data), count);
    return std::ranges::find(listed, XInternAtom(display, "_NET_FRAME_EXTENTS", False)) !=
           listed.end();
}

/// The window manager tells what the frame adds only once it has put it up.
std::optional<WindowFrame> published_frame(SDL_Window* window) {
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

}  // namespace

std::optional<WindowFrame> frame_around(SDL_Window* window) {
    const std::optional<Native> native = native_of(window);
    if (!native) return std::nullopt;
    const std::optional<::Window> frame = frame_window(*native);
    if (!frame) return std::nullopt;
    if (publishes_frames(native->display)) {
        if (const std::optional<WindowFrame> published = published_frame(window)) return published;
    }
    return frame_in_tree(native->display, native->window, *frame);
}

}  // namespace platform
