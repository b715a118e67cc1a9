/*
 * Checks paths whose points come from a JSON table instead of the SVG itself. A library with one
 * such road is built on a given table, then either drawn and probed by pixel or asked for its
 * faults.
 */
#include "bake/art/drawing.h"
#include "bake/art/render.h"
#include "bake/sources.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

Library library_with_road(const Sources& sources, const std::string& table) {
    // The table path is relative to the folder of road.svg, and both files must exist before the
    // library reads them.
    sources.write("holes.json", table);
    sources.write("library/road.svg",
                  svg("<defs><path id='road' bake:through='../holes.json#/pages'/></defs>"));
    return Library(sources.path() / "library");
}

TEST(Routes, CurveThroughEveryPointOfNestedLists) {
    constexpr std::uint32_t kRed = 0xFFFF0000;
    const Sources sources;
    const Library library =
        library_with_road(sources, R"({"pages": [[[10, 90], [50, 10]], [[90, 90]]]})");
    const Path page = sources.write(
        "page.svg", svg("<use href='#road' fill='none' stroke='#F00' stroke-width='4'/>",
                        "width='100' height='100'"));

    const Image image = render(read_drawings(page, library).at(0), 1);

    EXPECT_EQ(image.at(10, 88), kRed);
    EXPECT_EQ(image.at(50, 10), kRed);
    EXPECT_EQ(image.at(89, 88), kRed);
    // With straight segments this pixel would lie about 4.5 from the line, beyond the stroke's
    // half width of 2.
    EXPECT_EQ(image.at(45, 10), kRed) << "the bend is round, not a corner";
}

TEST(Routes, AnUnfitTableIsAFaultThatNamesIt) {
    for (const char* table : {"{", R"({"other": []})", R"({"pages": [[1, 2]]})",
                              R"({"pages": [[1, 2], [3, 4], [5, "6"]]})"}) {
        const Sources sources;
        // The library collects the fault instead of throwing, and reports just one for each table.
        EXPECT_THAT(library_with_road(sources, table).faults(),
                    ElementsAre(AllOf(HasSubstr("road.svg"), HasSubstr("holes.json#/pages"))))
            << table;
    }
}

}  // namespace
}  // namespace bake
