/*
 * Checks the steps from loose pictures to a compressed sheet: packing boxes into pages, padding
 * tiles, and encoding to WebP and back. The tests feed in made-up sizes and colours and look only
 * at the results, so another packing method would pass as long as it is tight enough.
 */
#include "bake/atlas/atlas.h"

#include <random>

#include <gtest/gtest.h>

#include "bake/atlas/packer.h"
#include "bake/atlas/webp.h"

namespace bake {
namespace {

TEST(Packer, PlacesEveryBoxOnceTightlyAndWithoutOverlap) {
    // The fixed seed gives the same boxes on each run, so the page counts below can be exact.
    std::minstd_rand random(7);
    std::uniform_int_distribution side(20, 400);
    for (const std::size_t count : {150, 600}) {
        std::vector<Rect> boxes(count);
        for (Rect& box : boxes) box = {.width = side(random), .height = side(random)};

        const std::vector<Page> pages = pack(boxes);
        EXPECT_EQ(pages.size(), count == 150 ? 1 : 2);
        std::vector<Rect> seen(count);
        for (const Page& page : pages) {
            EXPECT_LE(std::max(page.width, page.height), kLargestPage);
            int used = 0;
            for (const auto& [index, place] : page.places) {
                // Sizes are summed for each box. One placed twice would come out doubled and one
                // left out would stay zero, so equality with the input proves a single placement.
                seen[index].width += place.width;
                seen[index].height += place.height;
                used += place.area();
                EXPECT_TRUE((Rect{0, 0, page.width, page.height}).contains(place));
                for (const auto& [other, other_place] : page.places) {
                    // A box overlaps itself and must overlap no other.
                    ASSERT_EQ(place.overlaps(other_place), other == index);
                }
            }
            EXPECT_GT(used, 0.9 * page.width * page.height);
        }
        EXPECT_EQ(seen, boxes);
    }
}

TEST(Atlas, RepeatsTheEdgesOfATileAroundIt) {
    const Image tile{2, 2, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004}};
    const std::vector cutouts{cut_out("mat", 1, tile, true)};
    const Image page = build_atlases(cutouts).at(0).image;

    ASSERT_EQ(page.width, 6);
    ASSERT_EQ(page.height, 6);
    for (int y = 0; y < 6; ++y) {
        // Two extra pixels surround the tile, so x from 0 to 2 shows its left column and 3 to 5
        // its right.
        for (int x = 0; x < 6; ++x) EXPECT_EQ(page.at(x, y), tile.at(x / 3, y / 3));
    }
}

TEST(Webp, HidesNoColourUnderTransparentPixels) {
    Image image = Image::transparent(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 24; ++x) image.at(x, y) = 0xC0000000 | x * y * 2654435761U % 0xC0C0C0;
    }
    EXPECT_EQ(decode_webp(encode_webp(image, Encoding::lossless)), image);

    const Image lossy = decode_webp(encode_webp(image, Encoding::lossy));
    EXPECT_EQ(lossy.at(10, 10) >> 24, 0xC0U);
    // The mask demands zero alpha but lets each colour channel stray by up to 3, as lossy coding
    // may do.
    EXPECT_EQ(lossy.at(56, 10) & 0xFFFCFCFC, 0U);
}

}  // namespace
}  // namespace bake
