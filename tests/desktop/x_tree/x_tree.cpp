/*
 * Wraps the Xlib calls that open a display, measure a window and walk the window tree, returning
 * values that own their memory.
 */
#include "x_tree/x_tree.h"

#include <span>
#include <stdexcept>

namespace zibbo::test {

Connection connect_to(const std::string& name) {
    // An empty name makes Xlib use the DISPLAY variable.
    Connection connection(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!connection) throw std::runtime_error("cannot open display " + name);
    return connection;
}

engine::Rect outline_of(Display* display, Window window) {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth);
    Window child = 0;
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    const auto edge = static_cast<float>(border);
    // The translated point lies inside the border, so the border is added on each side: a window
    // 100 wide at x 10 with a border of 2 spans 8 to 112.
    return engine::Rect::at({x - edge, y - edge}, {width + 2 * edge, height + 2 * edge});
}

Family family_of(Display* display, Window window) {
    Window root = 0;
    Family family;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, window, &root, &family.parent, &children, &count);
    const std::span<const Window> listed(children, count);
    family.children.assign(listed.begin(), listed.end());
    XFree(children);
    return family;
}

Window outermost(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    // Climbs until the parent is the root. The root's own parent is 0, so passing the root returns
    // it unchanged.
    for (Window parent = 0; (parent = family_of(display, window).parent) != root && parent != 0;)
        window = parent;
    return window;
}

}  // namespace zibbo::test
