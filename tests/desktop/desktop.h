#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "process/child.h"
#include "process/scratch_folder.h"

namespace zibbo::test {

/// An X server of the test's own, with a mouse. Without a window manager, a window of the screen's
/// size covers it exactly; with one, windows get a frame, and the manager is ready by the time this
/// is made.
class Desktop {
public:
    /// A quarter of the stage each way, which even a software renderer draws quickly.
    static constexpr const char* kSize = "512x300";

    enum class Manager {
        none,
        /// Keeps the screen's bottom edge for a taskbar, and publishes that and what its frames
        /// add.
        with_taskbar,
        /// Puts a title bar on every frame, and publishes nothing: neither the frames nor the room
        /// left for windows.
        frames_only,
        /// As frames_only, but says that it publishes its frames, and does so a second late.
        publishing_late,
    };

    explicit Desktop(std::string_view size = kSize, Manager manager = Manager::none);
    ~Desktop();

    /// Such as "DISPLAY=:3".
    std::string variable() const { return "DISPLAY=" + display_; }

    /// These two take points on the stage.
    void click(engine::Vec2 point) const;
    void drag(engine::Vec2 from, engine::Vec2 to) const;
    /// Does what a window manager does at a click on the close box.
    void close_windows() const;

    /// Where a window shows on the screen, in pixels, as the X server has it.
    struct Placement {
        engine::Rect window;
        /// The window with the frame that a window manager has put around it.
        engine::Rect framed;
    };
    /// Of the window with this title, which must be on the screen.
    Placement placement(std::string_view title) const;
    /// What the window manager leaves for windows once its taskbar is left out.
    engine::Rect work_area() const;

private:
    void xdotool(const std::string& commands) const;

    process::Child server_;
    std::string display_;
    process::ScratchFolder manager_settings_;
    std::optional<process::Child> manager_;
    std::optional<process::Child> publisher_;
};

}  // namespace zibbo::test
