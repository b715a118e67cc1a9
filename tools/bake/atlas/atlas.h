#pragma once

#include <string>
#include <vector>

#include "bake/art/image.h"
#include "bake/atlas/packer.h"

namespace bake {

/// A rendered picture on its way into an atlas.
struct Cutout {
    std::string name;
    double density = 1;
    Rect full;  ///< The picture as it was drawn.
    Rect kept;  ///< The part of it that `image` holds.
    Image image;
};

/// Without the transparent margins, if `trim` is set. Throws if no texture could hold the result.
Cutout cut_out(std::string name, double density, const Image& image, bool trim);

/// One texture and where its pictures lie.
struct Atlas {
    struct Entry {
        const Cutout* cutout;
        Rect region;
    };

    Image image;
    std::vector<Entry> entries;

    std::string to_xml(const std::string& image_name, bool on_demand = false) const;
};

/// Cutouts with equal pixels share a region. Around each region its edge pixels are repeated, so
/// that filtering never reaches a neighbour and tiles join without a seam.
std::vector<Atlas> build_atlases(const std::vector<Cutout>& cutouts,
                                 int longest_side = kLargestPage);

}  // namespace bake
