#pragma once

#include "app/assets/assets.h"

namespace zibbo::map {

/// A world's captive Zibbo in its cage, at its place on the strip. It sits sad, and now and then
/// rattles the bars.
class Cage : public Node {
public:
    Cage(Stage& stage, const Assets& assets, int world);

    /// Dust and the freed words rise in `front`, the cage fades away, and then `freed` runs.
    void free_zibbo(Node& front, Action freed);

private:
    void pick_mood();

    const Assets& assets_;
    Clip& shake_;
    Clip& sad_;
};

}  // namespace zibbo::map
