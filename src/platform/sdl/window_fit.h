#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

#include "engine/core/geometry.h"

namespace platform {

/// What a window manager's frame adds on each side of a window.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const WindowFrame&) const = default;
};

/// The least a window is each way, below which the game could not be played.
inline constexpr int kSmallestWindowSide = 64;

/// What the usable area of a display leaves for a window once its frame is in there too.
inline engine::Vec2 room_in(engine::Rect usable, WindowFrame frame) {
    return usable.size() - engine::Vec2{frame.left + frame.right, frame.top + frame.bottom};
}

/// Where a window of `size` goes for its frame to be centred in the usable area of its display. A
/// window larger than that area stands out of it evenly on each side.
inline engine::Rect centred_in(engine::Vec2 size, engine::Rect usable, WindowFrame frame = {}) {
    const engine::Vec2 room = room_in(usable, frame);
    const long left = std::lround(usable.min.x) + frame.left + std::lround(room.x - size.x) / 2;
    const long top = std::lround(usable.min.y) + frame.top + std::lround(room.y - size.y) / 2;
    const long wide = std::lround(size.x);
    const long high = std::lround(size.y);
    return engine::Rect::at({left, top}, {wide, high});
}

/// Where a window asked too large for the usable area of its display goes instead: as large as it
/// can be in the asked shape with its frame inside that area, and centred there, so that a window
/// asked in the stage's shape still shows no margins. A shape so thin that keeping it would take a
/// side below kSmallestWindowSide holds that side there, or at its asked size where that is less,
/// and the other side still fills the room. A window that fits gets no answer. Everything is in the
/// units of window sizes and positions, the answer in whole ones; the answer leaves out the frame.
inline std::optional<engine::Rect> shrunk_to_fit(engine::Vec2 asked, engine::Rect usable,
                                                 WindowFrame frame = {}) {
    assert(asked.x >= 1 && asked.y >= 1);
    const long wide = std::lround(asked.x);
    const long high = std::lround(asked.y);
    const engine::Vec2 room = room_in(usable, frame);
    const long room_wide = std::lround(room.x);
    const long room_high = std::lround(room.y);
    if (wide <= room_wide && high <= room_high) return std::nullopt;

    // Whole numbers throughout, so that the side that fills the room fills it exactly, and the
    // other is rounded to the nearest unit, which cannot pass the room either.
    const long least_wide = std::min<long>(wide, kSmallestWindowSide);
    const long least_high = std::min<long>(high, kSmallestWindowSide);
    const long across = std::max(room_wide, least_wide);
    const long down = std::max(room_high, least_high);
    const bool height_limits = wide * down <= high * across;
    const long fit_wide =
        height_limits ? std::max((2 * wide * down + high) / (2 * high), least_wide) : across;
    const long fit_high =
        height_limits ? down : std::max((2 * high * across + wide) / (2 * wide), least_high);
    return centred_in({fit_wide, fit_high}, usable, frame);
}

/// Where a window asked at a size goes, given the frame that a window manager puts around it: at
/// its size where it fits, frame and all, in the usable area of its display, else shrunk to fit
/// there; either way centred there.
inline engine::Rect placed_in(engine::Vec2 asked, engine::Rect usable, WindowFrame frame = {}) {
    return shrunk_to_fit(asked, usable, frame).value_or(centred_in(asked, usable, frame));
}

}  // namespace platform
