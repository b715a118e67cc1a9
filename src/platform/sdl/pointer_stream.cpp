/*
 * Turns SDL's mouse and finger events into one pointer's events. Both kinds are first reduced to a
 * share of the window and then meet in from(), which scales them to pixels, decides by holder_ who
 * is heard and maps the place to the stage. The caller must pass the fit of the present frame, or
 * presses land beside what is drawn.
 */
#include "platform/sdl/pointer_stream.h"

#include <limits>

#include <SDL.h>

namespace platform {
namespace {

using Kind = engine::PointerEvent::Kind;

// Shares a type with finger ids, and lies at its far end to stay apart from them.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

/// Not the echo of a click, and not on a touchpad, where fingers move the mouse and have no window.
bool is_on_screen(const SDL_TouchFingerEvent& finger) {
    return finger.touchId != SDL_MOUSE_TOUCHID && finger.windowID != 0;
}

}  // namespace

std::vector<engine::PointerEvent> PointerStream::translate(const SDL_Event& event,
                                                           engine::Vec2 window_size,
                                                           const engine::StageFit& fit) {
    const auto mouse = [&](Kind kind, const auto& report) {
        // SDL also reports touches as mouse events. They are dropped here since the finger events
        // tell of them already.
        if (report.which == SDL_TOUCH_MOUSEID) return std::vector<engine::PointerEvent>{};
        const engine::Vec2 at{report.x, report.y};
        // With a window 960 wide, x 480 is a share of 0.5, and so pixel 960 on a surface of 1920.
        // SDL gives fingers as such shares from the start.
        return from(kMouse, kind, {at.x / window_size.x, at.y / window_size.y}, fit);
    };
    const auto finger = [&](Kind kind) {
        if (!is_on_screen(event.tfinger)) return std::vector<engine::PointerEvent>{};
        return from(event.tfinger.fingerId, kind, {event.tfinger.x, event.tfinger.y}, fit);
    };

    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(Kind::move, event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::down : Kind::up, event.button);
        case SDL_FINGERDOWN: return finger(Kind::down);
        case SDL_FINGERMOTION: return finger(Kind::move);
        case SDL_FINGERUP: return finger(Kind::up);
        case SDL_WINDOWEVENT:
            // A mouse that leaves with its button down keeps its hold, so a drag can go outside
            // and come back.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !holder_) return {cancel()};
            return {};
        default: return {};
    }
}

engine::PointerEvent PointerStream::cancel() {
    holder_.reset();
    return {Kind::gone, {}};
}

std::vector<engine::PointerEvent> PointerStream::from(Source source, Kind kind,
                                                      engine::Vec2 share_of_window,
                                                      const engine::StageFit& fit) {
    const engine::Vec2 pixel{share_of_window.x * fit.surface.x, share_of_window.y * fit.surface.y};
    const bool on_stage = fit.area().contains(pixel);
    if (kind == Kind::down && !holder_ && on_stage) holder_ = source;
    const bool hovering = !holder_ && source == kMouse && kind == Kind::move;
    // Drops a second finger, and also the moves and the release of a press that began on a margin.
    // The holder itself is heard even off the stage.
    if (holder_ != source && !hovering) return {};

    const engine::Vec2 position = fit.to_stage(pixel);
    if (hovering && !on_stage) return {{Kind::gone, position}};
    if (kind != Kind::up) return {{kind, position}};
    holder_.reset();
    if (source == kMouse) return {{kind, position}};
    // A lifted finger is nowhere, unlike a mouse, which still hovers after its release.
    return {{kind, position}, {Kind::gone, position}};
}

}  // namespace platform
