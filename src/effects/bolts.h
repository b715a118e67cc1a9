#pragma once

#include "effects/canvas.h"

/// Bolts from an atomic piece or a colour bomb to the pieces it strikes. Each shows a copy of its
/// target from the moment it is made, so the caller may take the real piece away at once: a colour,
/// a colour bomb, or the striking atomic piece itself. Of any other target there is no copy.
namespace zibbo::pb {

struct Bolt {
    /// Cell centres; they are the same when a piece strikes itself.
    Vec2 from;
    Vec2 to;
    float spacing;
    int target_type;
    Seconds delay;
};

/// The red, blue, purple, green or pink bolt of the atomic piece of type 71 to 75.
void new_lightning_atomic(const Canvas& canvas, int atomic_type, const Bolt& bolt);

/// The plain bolt of a colour bomb.
void new_lightning_single3(const Canvas& canvas, const Bolt& bolt);

/// The travelling spark of a colour bomb that was swapped with a special.
void new_lightning_single(const Canvas& canvas, const Bolt& bolt);

}  // namespace zibbo::pb
