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

/// Where a window asked too large for the usable area of its display goes instead: as large as it
/// can be in the asked shape with its frame inside that area, and centred there, so that a window
/// asked in the stage's shape still shows no margins. A window that fits gets no answer and opens
/// as it always has. Everything is in the units of window sizes and positions, the answer in whole
/// ones, at least one each way; the answer leaves out the frame.
inline std::optional<engine::Rect> shrunk_to_fit(engine::Vec2 asked, engine::Rect usable,
                                                 WindowFrame frame = {}) {
    assert(asked.x >= 1 && asked.y >= 1);
    const long wide = std::lround(asked.x);
    const long high = std::lround(asked.y);
    const long room_wide = std::lround(usable.size().x) - frame.left - frame.right;
    const long room_high = std::lround(usable.size().y) - frame.top - frame.bottom;
    if (wide <= room_wide && high <= room_high) return std::nullopt;

    // Whole numbers throughout, so that the side that fills the room fills it exactly, and the
    // other is rounded to the nearest unit, which cannot pass the room either.
    const long across = std::max(room_wide, 1L);
    const long down = std::max(room_high, 1L);
    const bool height_limits = wide * down <= high * across;
    const long fit_wide =
        height_limits ? std::max((2 * wide * down + high) / (2 * high), 1L) : across;
    const long fit_high =
        height_limits ? down : std::max((2 * high * across + wide) / (2 * wide), 1L);
    const long left = std::lround(usable.min.x) + frame.left + (across - fit_wide) / 2;
    const long top = std::lround(usable.min.y) + frame.top + (down - fit_high) / 2;
    return engine::Rect::at({left, top}, {fit_wide, fit_high});
}

}  // namespace platform
