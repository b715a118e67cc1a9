#include "desktop/desktop.h"

#include <csignal>
#include <memory>
#include <span>
#include <sstream>

#include <X11/Xlib.h>
#include <fmt/core.h>

namespace zibbo::test {
namespace {

constexpr float kStageUnitsPerPixel = 4;

std::string move_to(engine::Vec2 point) {
    const engine::Vec2 pixel = point / kStageUnitsPerPixel;
    return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y);
}

/// The server picks a free display, and prints its number on a line of its own once it is ready.
std::string display_in(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            return ":" + line;
    }
    return {};
}

}  // namespace

Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x24", kSize)}) {
    if (!process::eventually([this] { return !(display_ = display_in(server_.output())).empty(); }))
        throw std::runtime_error("Xvfb has not started:\n" + server_.output());
}

// Killed outright, it would leave its socket behind.
Desktop::~Desktop() {
    kill(server_.pid(), SIGTERM);
    process::eventually([this] { return server_.has_ended(); });
}

void Desktop::click(engine::Vec2 point) const {
    xdotool(move_to(point) + " mousedown 1 mouseup 1");
}

void Desktop::drag(engine::Vec2 from, engine::Vec2 to) const {
    xdotool(fmt::format("{} mousedown 1 {} mouseup 1", move_to(from), move_to(to)));
}

void Desktop::xdotool(const std::string& commands) const {
    process::Child tool({"env", variable(), "sh", "-c", "exec xdotool " + commands});
    if (tool.wait() != 0) throw std::runtime_error("xdotool has failed:\n" + tool.output());
}

void Desktop::close_windows() const {
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display_.c_str()),
                                                                 XCloseDisplay);
    Display* display = connection.get();
    if (!display) throw std::runtime_error("cannot open display " + display_);
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, root, &root, &parent, &windows, &count);

    XEvent event{.xclient = {.type = ClientMessage,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    for (const Window window : std::span(windows, count)) {
        event.xclient.window = window;
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XFree(windows);
}

}  // namespace zibbo::test
