/*
 * Does integer rectangle arithmetic in which an intersection may come out with negative sides, and
 * `area` turns those into zero so that `overlaps` can rely on it.
 */
#pragma once

#include <algorithm>

namespace bake {

/// Whole pixels. The right and bottom edges lie just outside.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    int area() const { return width > 0 && height > 0 ? width * height : 0; }

    Rect grown(int margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    // Rectangles apart give a negative side: x 0, width 2 against x 5, width 1 gives left 5 and
    // width 2 - 5 = -3.
    Rect within(const Rect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left,
                std::min(bottom(), other.bottom()) - top};
    }

    bool overlaps(const Rect& other) const { return within(other).area() > 0; }
    bool contains(const Rect& other) const { return within(other) == other; }

    bool operator==(const Rect&) const = default;
};

}  // namespace bake
