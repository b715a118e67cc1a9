#pragma once

#include <vector>

#include "app/basics.h"

namespace engine {
class Archive;
}

namespace zibbo::map {

struct Hole {
    /// On the strip.
    Vec2 centre;
    /// Smaller along each world's detour.
    Vec2 scale{1, 1};
    /// The page of the level's world, except that world 9 begins at the end of page 8.
    int page = 1;
};

/// Where each level's hole lies, from assets/map/holes.json. The page pictures draw their roads
/// from the same file. One that does not hold exactly one hole per level is an AssetError.
class HoleTable {
public:
    explicit HoleTable(const engine::Archive& archive);

    /// For levels from 1 to `kLastLevel`.
    const Hole& operator[](int level) const { return holes_.at(level - 1); }

private:
    std::vector<Hole> holes_;
};

}  // namespace zibbo::map
