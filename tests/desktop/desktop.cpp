/*
 * Runs a virtual X server for a test, with a window manager if one is asked for, and acts on it as
 * a user would. The constructor starts the processes in order of dependence, each waiting until
 * the one before has shown that it is ready, and the destructor ends them in reverse. Mouse input
 * goes through xdotool, while window positions and close requests go through short-lived
 * connections to the server.
 */
#include "desktop/desktop.h"

#include <csignal>
#include <memory>
#include <optional>
#include <span>
#include <sstream>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fmt/core.h>

#include "x_tree/x_tree.h"

namespace zibbo::test {
namespace {

// At the default size of 512 by 300 pixels, the stage is 2048 by 1200 units, and its point (1024,
// 600) becomes pixel (256, 150).
constexpr float kStageUnitsPerPixel = 4;

std::string move_to(engine::Vec2 point) {
    const engine::Vec2 pixel = point / kStageUnitsPerPixel;
    return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y);
}

/// The server picks a free display, and prints its number on a line of its own once it is ready.
std::string display_in(const std::string& output) {
    std::istringstream lines(output);
    // A last line without its newline sets eof and is not accepted, so a display 12 that has been
    // read only as far as "1" is not taken for display 1.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            return ":" + line;
    }
    // An empty result tells the constructor to keep waiting.
    return {};
}

engine::Rect screen_of(Display* display) {
    const int screen = DefaultScreen(display);
    return engine::Rect::at({0, 0},
                            {DisplayWidth(display, screen), DisplayHeight(display, screen)});
}

/// The first desktop's, which is the whole screen until a window manager says otherwise.
engine::Rect work_area_of(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left_over = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display),
                       XInternAtom(display, "_NET_WORKAREA", False), 0, 4, False, XA_CARDINAL,
                       &type, &format, &count, &left_over, &data);
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    // A missing property leaves the type at None, which leads to the whole screen.
    if (type != XA_CARDINAL || format != 32 || count < 4) return screen_of(display);
    // Xlib hands over 32-bit properties as an array of long, even where long has 64 bits. The four
    // values are x, y, width and height.
    const std::span<const long> area(reinterpret_cast<const long*>(data), 4);
    return engine::Rect::at({area[0], area[1]}, {area[2], area[3]});
}

/// Searched for below `window`, since a window manager puts a frame or two around it.
std::optional<Window> window_titled(Display* display, Window window, std::string_view title) {
    char* name = nullptr;
    XFetchName(display, window, &name);
    const std::unique_ptr<char, int (*)(void*)> owned(name, XFree);
    // A window without a name leaves the pointer null, so that is tested before the comparison.
    if (name && name == title) return window;
    for (const Window child : family_of(display, window).children) {
        if (const std::optional<Window> found = window_titled(display, child, title)) return found;
    }
    return std::nullopt;
}

/// A window manager asks to be told of every window about to be shown, which only one client may.
bool is_managed(Display* display) {
    XWindowAttributes root{};
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace

Desktop::Desktop(std::string_view size, Manager manager)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x24", size)}) {
    // The condition also stores the display's name, which everything after this line needs.
    if (!process::eventually([this] { return !(display_ = display_in(server_.output())).empty(); }))
        throw std::runtime_error("Xvfb has not started:\n" + server_.output());
    if (manager == Manager::none) return;

    const Connection connection = connect_to(display_);
    Display* display = connection.get();
    // Settings of its own, so that a developer's change neither the taskbar nor the frames.
    const std::string settings = manager_settings_.path().string();
    if (manager == Manager::with_taskbar) {
        manager_.emplace(
            std::vector<std::string>{"env", variable(), "ICEWM_PRIVCFG=" + settings, "icewm"});
        // The work area equals the screen until icewm has reserved its bottom edge, so a smaller
        // height shows that both the manager and its taskbar are up.
        if (!process::eventually(
                [display] { return work_area_of(display).size().y < screen_of(display).size().y; }))
            throw std::runtime_error("icewm has kept no room for its taskbar:\n" +
                                     manager_->output());
        return;
    }
    manager_.emplace(std::vector<std::string>{"env", variable(), "HOME=" + settings, "twm"});
    // twm publishes no work area, so its hold on the root window is the sign that it is ready.
    if (!process::eventually([display] { return is_managed(display); }))
        throw std::runtime_error("twm has not started:\n" + manager_->output());
    if (manager == Manager::publishing_late) {
        publisher_.emplace(std::vector<std::string>{"env", variable(), ZIBBO_LATE_FRAMES});
        // Waiting for this line ensures that the publisher is already listening for new frames
        // when a test opens its window.
        publisher_->wait_for_line("ready");
    }
}

// Killed outright, the server would leave its socket behind.
Desktop::~Desktop() {
    // Both are clients of the server, so they go first. The server is then given time to end by
    // itself before its own member is destroyed.
    publisher_.reset();
    manager_.reset();
    kill(server_.pid(), SIGTERM);
    process::eventually([this] { return server_.has_ended(); });
}

void Desktop::click(engine::Vec2 point) const {
    xdotool(move_to(point) + " mousedown 1 mouseup 1");
}

void Desktop::drag(engine::Vec2 from, engine::Vec2 to) const {
    // One xdotool call carries the whole gesture, so press, move and release keep their order.
    xdotool(fmt::format("{} mousedown 1 {} mouseup 1", move_to(from), move_to(to)));
}

void Desktop::xdotool(const std::string& commands) const {
    // The shell splits the commands into words, and exec puts xdotool in its place, so the status
    // waited for is xdotool's own.
    process::Child tool({"env", variable(), "sh", "-c", "exec xdotool " + commands});
    if (tool.wait() != 0) throw std::runtime_error("xdotool has failed:\n" + tool.output());
}

void Desktop::close_windows() const {
    const Connection connection = connect_to(display_);
    Display* display = connection.get();
    XEvent event{.xclient = {.type = ClientMessage,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // Only the root's direct children are asked, which are the programs' own windows when no
    // manager has framed them.
    for (const Window window : family_of(display, DefaultRootWindow(display)).children) {
        event.xclient.window = window;
        // The events need no flush here, because closing the connection on return sends whatever
        // is still queued.
        XSendEvent(display, window, False, NoEventMask, &event);
    }
}

Desktop::Placement Desktop::placement(std::string_view title) const {
    const Connection connection = connect_to(display_);
    Display* display = connection.get();
    const Window root = DefaultRootWindow(display);
    const std::optional<Window> window = window_titled(display, root, title);
    if (!window) throw std::runtime_error(fmt::format("no window titled {} on the screen", title));
    return {outline_of(display, *window), outline_of(display, outermost(display, *window))};
}

engine::Rect Desktop::work_area() const {
    // The temporary connection lasts until the end of the full expression, so it is still open
    // while the property is read.
    return work_area_of(connect_to(display_).get());
}

}  // namespace zibbo::test
