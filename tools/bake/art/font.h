#pragma once

#include <string>
#include <vector>

#include "bake/art/drawing.h"
#include "bake/support/cache.h"

namespace bake {

/// A bitmap font for Latin-1: a picture of all its glyphs, and the XML that says where they are.
/// Both are in stage units, so one description serves every density.
struct Font {
    /// The picture, as one of the sheets that the description names is to hold it.
    struct Copy {
        std::string group;
        std::string sheet;
        Drawing drawing;
    };

    std::string name;
    std::string metrics;
    std::vector<Copy> copies;
};

/// Throws an `Error` that names the file, also if its typeface is not installed.
Font read_font(const Path& source, const Cache& cache);

}  // namespace bake
