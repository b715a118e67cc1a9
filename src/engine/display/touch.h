#pragma once

#include "engine/core/geometry.h"

namespace engine {

class Node;

/// What the platform reports of its one pointer, be that a finger or the mouse.
struct PointerEvent {
    /// `gone`: the finger has lifted, the mouse has left, or the system took the touch away.
    enum class Kind { down, move, up, gone };

    Kind kind;
    Vec2 position;
};

/// `left`: the pointer is no longer over the node, or its touch was cut off without ending.
enum class Phase { began, moved, ended, hover, left };

/// What a node is told of the pointer. It is told first to the node that was hit and then to each
/// node above that one. A touch stays with the node on which it began, wherever it moves and ends.
struct Touch {
    Phase phase;
    /// On the stage.
    Vec2 position;
    /// The node that was hit; null when it has been removed since.
    Node* target;
};

}  // namespace engine
