#pragma once

#include <string>
#include <vector>

#include "bake/support/files.h"

namespace bake {

/// What a contact sheet shows, and how.
struct Preview {
    std::vector<Path> sources;  ///< SVG files, or folders of them.
    Path out;
    double zoom = 1;
    std::string ground = "#33205C";
    int width = 2048;  ///< Pixels of pictures in a row.
    int fit = 0;       ///< If set, no picture is shown wider or higher than this.
    int frames = 0;    ///< If set, only this many frames of each clip, spread over its length.
};

/// Writes one labelled PNG of every picture that can be drawn, and returns what is wrong with the
/// others and with the library.
std::vector<std::string> write_preview(const Preview& preview);

}  // namespace bake
