#pragma once

#include "effects/canvas.h"

/// Small showers of particles and chunks. All but `new_three_delay` are silent.
namespace zibbo::pb {

inline constexpr Seconds kAtOnce = 0.01s;

void star_dust(const Canvas& canvas, Vec2 centre, Seconds delay = kAtOnce);
/// Puffs of star dust at random points of the area, each within half a second from now.
void star_dust_shower(const Canvas& canvas, const Rect& area, int count);

/// Where a helper lands.
void new_splode(const Canvas& canvas, Vec2 centre);
void new_rope_piece(const Canvas& canvas, Vec2 centre);
/// Puffs with a match sound after the delay, and fades `piece` out if there still is one.
void new_three_delay(const Canvas& canvas, Vec2 foot, Seconds delay, const Handle<Node>& piece);

/// Chunks of ice.
void fireworks_basic(const Canvas& canvas, Vec2 centre);
/// Chunks of booger.
void fireworks_basic2(const Canvas& canvas, Vec2 centre);

}  // namespace zibbo::pb
