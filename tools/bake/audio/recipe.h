#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/support/files.h"

namespace bake {

using Words = std::vector<std::string>;

/// One voice of a sound: music in ABC notation, or else the arguments of sox's `synth`.
struct Layer {
    double start = 0;  ///< Seconds.
    double peak = 0;   ///< Decibels, against the other layers.
    std::string abc;
    Words synth;
    Words effects;
};

/// How a sound is made. The README of the assets describes the text form.
struct Recipe {
    std::vector<Layer> layers;
    Words effects;
    double length = 0;  ///< Seconds.
    bool loops = false;
    double level = 0;  ///< Of the loudest moment, in decibels below full scale.
};

/// Scores are read from `folder`. Throws an `Error` that names the line.
Recipe parse_recipe(std::string_view text, const Path& folder);

}  // namespace bake
