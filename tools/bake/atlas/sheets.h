#pragma once

#include <string>
#include <vector>

#include "bake/art/drawing.h"
#include "bake/atlas/webp.h"
#include "bake/support/archive.h"
#include "bake/support/cache.h"

namespace bake {

/// Drawings that are packed together.
struct Sheet {
    std::string group;
    std::string name;
    bool alone = false;  ///< One picture or clip with a texture to itself.
    Encoding encoding = Encoding::lossless;
    bool on_demand = false;  ///< The game decodes it only while it is on the screen.
    std::vector<Drawing> drawings;
};

/// The atlases of every sheet, as `<group>/<atlas>.webp` and `.xml`. Only drawings that the cache
/// has not seen are rendered, and only their sheets are packed again.
Archive bake_sheets(const std::vector<Sheet>& sheets, const Cache& cache);

}  // namespace bake
