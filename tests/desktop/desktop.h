#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "process/child.h"

namespace zibbo::test {

/// An X server of the test's own, with a mouse. It has no window manager, so a window of the
/// screen's size covers it exactly.
class Desktop {
public:
    /// A quarter of the stage each way, which even a software renderer draws quickly.
    static constexpr const char* kSize = "512x300";

    Desktop();
    ~Desktop();

    /// Such as "DISPLAY=:3".
    std::string variable() const { return "DISPLAY=" + display_; }

    /// These two take points on the stage.
    void click(engine::Vec2 point) const;
    void drag(engine::Vec2 from, engine::Vec2 to) const;
    /// Does what a window manager does at a click on the close box.
    void close_windows() const;

private:
    void xdotool(const std::string& commands) const;

    process::Child server_;
    std::string display_;
};

}  // namespace zibbo::test
