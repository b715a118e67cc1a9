// Plays the part of a window manager that is slow to tell what its frames add: once it has said on
// the root that it tells, it publishes each frame only a second after another window manager has
// put it up. Runs on the display that DISPLAY names until it is killed, and says when it is ready.

#include <chrono>
#include <cstdio>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include "x_tree/x_tree.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kDelay{1};

struct Framed {
    Window window;
    Clock::time_point due;
};

void publish(Display* display, Window window, Atom extents) {
    const engine::Rect inside = zibbo::test::outline_of(display, window);
    const engine::Rect outside =
        zibbo::test::outline_of(display, zibbo::test::outermost(display, window));
    const long sides[] = {static_cast<long>(inside.min.x - outside.min.x),
                          static_cast<long>(outside.max.x - inside.max.x),
                          static_cast<long>(inside.min.y - outside.min.y),
                          static_cast<long>(outside.max.y - inside.max.y)};
    XChangeProperty(display, window, extents, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(sides), 4);
}

}  // namespace

int main() {
    const zibbo::test::Connection connection = zibbo::test::connect_to("");
    Display* display = connection.get();
    // A window may be gone by the time its frame is due.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window root = DefaultRootWindow(display);
    Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&extents), 1);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::puts("ready");
    std::fflush(stdout);

    std::vector<Framed> framed;
    for (;;) {
        pollfd events{.fd = ConnectionNumber(display), .events = POLLIN};
        poll(&events, 1, 10);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ReparentNotify && event.xreparent.parent != root)
                framed.push_back({event.xreparent.window, Clock::now() + kDelay});
        }
        std::erase_if(framed, [&](const Framed& each) {
            if (Clock::now() < each.due) return false;
            publish(display, each.window, extents);
            return true;
        });
        XFlush(display);
    }
}
