#pragma once

#include <string>
#include <vector>

#include "bake/art/library.h"
#include "bake/support/files.h"

namespace bake {

/// One picture or frame as plain SVG that refers to nothing outside itself.
struct Drawing {
    std::string name;
    std::string clip;  ///< The clip that this is a frame of, if any.
    Path source;
    std::string svg;
    double width = 0;  ///< In stage units.
    double height = 0;
    double density = 1;  ///< Pixels to the stage unit.
    bool trimmed = true;
};

/// Everything that a source file makes: each member of its family, frame by frame.
/// Throws an `Error` that names the file.
std::vector<Drawing> read_drawings(const Path& source, const Library& library);

}  // namespace bake
