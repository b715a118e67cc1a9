/*
 * Trims pictures, packs them into textures and describes the result as XML. `cut_out` prepares
 * each picture; `build_atlases` then merges equal ones, has one padded box per group placed by
 * `pack`, and copies the pixels to the pages. The entries of an atlas point into the caller's
 * cutouts, so that vector must stay alive and unchanged until `to_xml` is done.
 */
#include "bake/atlas/atlas.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/support/error.h"
#include "bake/support/xml.h"

namespace bake {
namespace {

// Applied on every side, so two neighbouring pictures are at least 4 pixels apart.
constexpr int kPadding = 2;

/// Left around a trimmed picture, so that its outline stays smooth when it is turned or enlarged.
constexpr int kClearRim = 1;

using Twins = std::vector<const Cutout*>;

// Groups come in the order of their first member, and comparing with that member is enough, since
// all in a group are equal.
std::vector<Twins> group_by_pixels(const std::vector<Cutout>& cutouts) {
    std::vector<Twins> groups;
    for (const Cutout& cutout : cutouts) {
        const auto same = std::ranges::find_if(
            groups, [&cutout](const Twins& twins) { return twins.front()->image == cutout.image; });
        (same == groups.end() ? groups.emplace_back() : *same).push_back(&cutout);
    }
    return groups;
}

// Clamping the source position repeats the nearest edge pixel: columns -2 and -1 both read column
// 0. Only the corner of `region` is used, and the page must have `kPadding` pixels of room around
// the picture.
void paste_extruded(const Image& image, const Rect& region, Image& page) {
    // Without pixels the upper bounds of the clamps would be -1, below the lower ones, which
    // `std::clamp` does not allow.
    if (image.pixels.empty()) return;
    for (int y = -kPadding; y < image.height + kPadding; ++y) {
        for (int x = -kPadding; x < image.width + kPadding; ++x) {
            page.at(region.x + x, region.y + y) =
                image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        }
    }
}

}  // namespace

Cutout cut_out(std::string name, double density, const Image& image, bool trim) {
    const Rect full{0, 0, image.width, image.height};
    Rect kept = trim ? image.visible_bounds() : full;
    // The rim cannot leave the picture: visible columns 0 to 2 of 10 grow to -1 to 3 and are cut
    // back to 0 to 3. A result without area is not grown.
    if (kept.area() > 0) kept = kept.grown(kClearRim).within(full);
    // The padding takes room on the page too, which leaves 4092 pixels for the longer side. A
    // smaller `longest_side` is enforced later, by `pack`.
    if (std::max(kept.width, kept.height) + 2 * kPadding > kLargestPage) {
        throw Error(fmt::format("{} x {} pixels do not fit a texture", kept.width, kept.height));
    }
    return {std::move(name), density, full, kept, image.cropped(kept)};
}

std::string Atlas::to_xml(const std::string& image_name, bool on_demand) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("atlas");
    root.append_attribute("image") = image_name.c_str();
    if (on_demand) root.append_attribute("on-demand") = true;
    set_numbers(root, {{"width", image.width}, {"height", image.height}});
    for (const auto& [cutout, region] : entries) {
        pugi::xml_node picture = root.append_child("picture");
        picture.append_attribute("name") = cutout->name.c_str();
        // `left` and `top` give the region's place within the full picture, which lets a reader
        // put a trimmed picture back where it was drawn.
        set_numbers(picture, {{"x", region.x},
                              {"y", region.y},
                              {"width", region.width},
                              {"height", region.height},
                              {"left", cutout->kept.x},
                              {"top", cutout->kept.y},
                              {"full-width", cutout->full.width},
                              {"full-height", cutout->full.height},
                              {"density", cutout->density}});
    }
    return to_text(document, pugi::format_indent);
}

std::vector<Atlas> build_atlases(const std::vector<Cutout>& cutouts, int longest_side) {
    const std::vector<Twins> groups = group_by_pixels(cutouts);
    std::vector<Rect> boxes(groups.size());
    std::ranges::transform(groups, boxes.begin(),
                           [](const Twins& twins) { return twins.front()->kept.grown(kPadding); });

    std::vector<Atlas> atlases;
    for (const Page& page : pack(boxes, longest_side)) {
        Atlas& atlas = atlases.emplace_back(Atlas{Image::transparent(page.width, page.height)});
        for (const auto& [index, place] : page.places) {
            // Undoes the growth of the box: a picture of 10 x 6 was packed as 14 x 10, and with
            // its box at 0,0 it lies at 2,2.
            const Rect region = place.grown(-kPadding);
            paste_extruded(groups[index].front()->image, region, atlas.image);
            // Twins share the region but keep their own names, offsets and densities.
            for (const Cutout* cutout : groups[index]) atlas.entries.push_back({cutout, region});
        }
    }
    return atlases;
}

}  // namespace bake
