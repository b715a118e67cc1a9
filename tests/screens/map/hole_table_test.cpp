/*
 * Checks the baked table of hole positions against known points and against rules of layout. The
 * first test compares the ends of each page's road and detour with kPages, then walks the levels
 * between for page, scale and bounds. The second needs no expected positions: it measures holes
 * against one another, so a misplaced hole in the middle of a road shows up there.
 */
#include "screens/map/hole_table.h"

#include <gtest/gtest.h>

#include "screens/map/strip.h"
#include "support/shell.h"

namespace zibbo::test {
namespace {

struct Run {
    int first;
    int last;
    Vec2 first_centre;
    Vec2 last_centre;
};

// Pages are listed from the first upwards, and each road begins one level after the one before it
// ends. The detour is a stretch within the road whose holes are drawn smaller: on page 1, holes 4
// to 14 of 1 to 31 have scale 0.8. Heights fall as the road climbs, so later pages have negative
// ones.
const struct {
    Run road;
    Run detour;
    Vec2 detour_scale;
} kPages[] = {
    {{1, 31, {1400, 1060}, {1100, -80}}, {4, 14, {1202, 889}, {355, 736}}, {0.8, 0.8}},
    {{32, 61, {735, -370}, {1040, -1510}}, {44, 49, {1155, -717}, {699, -794}}, {0.8, 0.8}},
    {{62, 89, {625, -1720}, {1025, -2920}}, {67, 71, {708, -1900}, {1100, -1982}}, {0.8, 0.7}},
    {{90, 118, {830, -3220}, {1040, -4300}}, {100, 105, {1267, -3453}, {855, -3415}}, {0.7, 0.6}},
    {{119, 145, {660, -4532}, {1065, -5732}}, {124, 129, {698, -4729}, {1261, -4826}}, {0.8, 0.8}},
    {{146, 178, {670, -6005}, {1100, -7085}}, {153, 158, {1208, -6299}, {776, -6286}}, {0.6, 0.6}},
    {{179, 207, {770, -7355}, {1100, -8485}}, {183, 187, {967, -7586}, {670, -7732}}, {0.8, 0.8}},
    {{208, 237, {1435, -8780}, {1118, -9936}}, {213, 218, {1330, -8931}, {952, -8978}}, {0.8, 0.8}},
    {{238, 269, {776, -10149}, {1076, -11289}},
     {247, 252, {664, -10448}, {1177, -10472}},
     {0.8, 0.7}},
};

TEST(HoleTable, EachPageHasItsRoadAndItsDetour) {
    const map::HoleTable holes(baked_assets());
    int page = 0;
    for (const auto& [road, detour, detour_scale] : kPages) {
        SCOPED_TRACE(++page);
        for (const auto& run : {road, detour}) {
            EXPECT_EQ(holes[run.first].centre, run.first_centre);
            EXPECT_EQ(holes[run.last].centre, run.last_centre);
        }
        const Rect area = Rect::at(map::page_origin(page), {kStageSize.x, map::kPagePitch});
        for (int level = road.first; level <= road.last; ++level) {
            const bool on_detour = level >= detour.first && level <= detour.last;
            EXPECT_EQ(holes[level].page, page) << level;
            EXPECT_EQ(holes[level].scale, on_detour ? detour_scale : Vec2(1, 1)) << level;
            EXPECT_TRUE(area.contains(holes[level].centre)) << level;
        }
    }
    // Single points within a road, which the comparison of its ends does not reach.
    EXPECT_EQ(holes[236].centre, Vec2(1018, -9870));
    EXPECT_EQ(holes[23].centre.y, 400);
    EXPECT_EQ(holes[268].centre.y, -11229);
}

TEST(HoleTable, NoHoleCoversAnotherAndNoRoadHasAGap) {
    // The oval that is drawn within a hole's picture.
    constexpr Vec2 kDrawn{104, 80};
    const map::HoleTable holes(baked_assets());
    for (int level = 2; level <= kLastLevel; ++level) {
        const map::Hole& hole = holes[level];
        for (int earlier = 1; earlier < level; ++earlier) {
            const Vec2 apart = hole.centre - holes[earlier].centre;
            const Vec2 scale = (hole.scale + holes[earlier].scale) / 2;
            // Two equal ovals touch when their centres are one full width or height apart, which
            // this measure makes 1. Scales are averaged for a mixed pair: a full hole beside one
            // of 0.8 needs 104 * 0.9 = 93.6 sideways.
            EXPECT_GE(std::hypot(apart.x / scale.x / kDrawn.x, apart.y / scale.y / kDrawn.y), 1)
                << earlier << " and " << level;
        }
        // The road breaks off between pages. From hole 31 at (1100, -80) to hole 32 at (735, -370)
        // it is about 466, far over the limit.
        if (holes[level - 1].page != hole.page) continue;
        EXPECT_LT((hole.centre - holes[level - 1].centre).length(), 180) << level;
    }
}

}  // namespace
}  // namespace zibbo::test
