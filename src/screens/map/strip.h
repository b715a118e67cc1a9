#pragma once

#include <algorithm>

#include "app/basics.h"
#include "app/constants.h"

/// The map is a strip of nine pages, world 1 at the bottom, so higher worlds have more negative y.
/// The scroll position is how far the strip has been pulled down the stage.
namespace zibbo::map {

inline constexpr int kPageCount = kWorldCount;
inline constexpr float kPagePitch = 1400;
/// How much of page 1 lies above the stage at scroll position 0.
inline constexpr float kHeadroom = 300;

/// The top-left corner of a page.
constexpr Vec2 page_origin(int page) {
    return {0, -kPagePitch * static_cast<float>(page - 1) - kHeadroom};
}

inline constexpr float kTopScroll = -page_origin(kPageCount).y;

constexpr float clamp_scroll(float scroll) {
    return std::clamp(scroll, 0.f, kTopScroll);
}

/// The page that counts as current at a scroll position.
constexpr int page_at(float scroll) {
    return static_cast<int>((clamp_scroll(scroll) + kHeadroom) / kPagePitch) + 1;
}

}  // namespace zibbo::map
