#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "bake/art/rect.h"

namespace bake {

inline constexpr int kLargestPage = 4096;

/// One texture's worth of boxes, no larger than they need.
struct Page {
    int width = 0;
    int height = 0;
    std::map<std::size_t, Rect> places;  ///< By the box's index.
};

/// Finds every box, of which only the size counts, a place of its own on as few and as small pages
/// as it can. Throws if a box is larger than a page.
std::vector<Page> pack(const std::vector<Rect>& boxes, int longest_side = kLargestPage);

}  // namespace bake
