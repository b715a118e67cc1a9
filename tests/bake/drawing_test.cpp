/*
 * Checks how an SVG source becomes a list of drawings: references are resolved against a shared
 * library, table rows and clip frames multiply the output, and poses move single parts. Each test
 * wraps a fragment in an SVG, reads it with a fresh library and judges the rendered pixels or
 * their bounds. The last test exercises the keyframe track by itself.
 */
#include "bake/art/drawing.h"

#include "bake/art/render.h"
#include "bake/art/track.h"
#include "bake/sources.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

class Drawings : public testing::Test {
protected:
    Drawings() {
        // The rig reaches the dot through the arm, which shifts it 2 to the right, so it covers x
        // from 2 to 6. That nesting lets tests replace or pose something deep inside a borrowed
        // part.
        sources_.write("library/shared.svg", svg(R"svg(<defs>
            <linearGradient id='red'><stop stop-color='#F00'/></linearGradient>
            <linearGradient id='blue'><stop stop-color='#00F'/></linearGradient>
            <rect id='dot' width='4' height='4' fill='url(#red)'/>
            <g id='rig'><use id='arm' xlink:href='#dot' transform='translate(2 0)'/></g>
            <rect id='tinted' width='4' height='4' fill='url(#${colour})'/>
            <bake:table id='colours'>
              <bake:row colour='red' hop='3'/><bake:row colour='blue' hop='6'/>
            </bake:table></defs>)svg"));
    }

    std::vector<Drawing> read(const std::string& body) const {
        return read_drawings(sources_.write("thing.svg", svg(body)),
                             Library(sources_.path() / "library"));
    }

    // One pixel per unit keeps the bounds equal to SVG coordinates. A drawing with nothing visible
    // yields an empty rectangle.
    static Rect bounds(const Drawing& drawing) { return render(drawing, 1).visible_bounds(); }

private:
    Sources sources_;
};

TEST_F(Drawings, BorrowFromTheLibraryWhatTheyDoNotDefine) {
    EXPECT_EQ(render(read("<use href='#rig'/>").at(0), 1).at(3, 1), kRed);

    // A definition in the drawing wins over the library's, even for a reference made inside the
    // borrowed rig.
    const auto own = read("<linearGradient id='red' href='#blue'/><use href='#rig'/>");
    EXPECT_EQ(render(own.at(0), 1).at(3, 1), kBlue);
}

TEST_F(Drawings, FillRowsIntoNamesBorrowedPartsAndTracks) {
    // Two rows with two frames each give four drawings, row by row. The hop of each row is filled
    // into the track, so the second frame moves down by 3 for red and by 6 for blue.
    const auto frames = read(R"(<bake:each name='gem_${colour}' table='colours'/>
        <bake:clip frames='2'><bake:pose part='tinted' y='0:0 1:${hop}'/></bake:clip>
        <use href='#tinted'/>)");

    std::vector<std::string> names;
    for (const Drawing& frame : frames) names.push_back(frame.name);
    ASSERT_THAT(names, ElementsAre("gem_red_000", "gem_red_001", "gem_blue_000", "gem_blue_001"));
    EXPECT_EQ(bounds(frames[1]), (Rect{0, 3, 4, 4}));
    EXPECT_EQ(bounds(frames[3]), (Rect{0, 6, 4, 4}));
    EXPECT_EQ(render(frames[3], 1).at(1, 7), kBlue);
}

TEST_F(Drawings, PoseABorrowedPartOutsideItsOwnTransform) {
    // The arm starts at x 2 with a size of 4. A pose applies outside its translation, so doubling
    // the scale also doubles the shift and gives x 4; applied inside, x would stay 2. Turning by
    // 90 degrees about 10, 10 sends a point x, y to 20 - y, x, hence 16, 2. The last case hides
    // the part because a still has only frame 0.
    const struct {
        std::string pose;
        Rect bounds;
    } cases[] = {
        {"x='5' y='1'", {7, 1, 4, 4}},
        {"scale='2'", {4, 0, 8, 8}},
        {"scale-y='2' pivot='0 4' y='4'", {2, 0, 4, 8}},
        {"rotate='90' pivot='10 10'", {16, 2, 4, 4}},
        {"scale='0'", {}},
        {"opacity='0'", {}},
        {"show='1-3'", {}},
    };
    for (const auto& [pose, expected] : cases) {
        const auto still = read("<bake:pose part='arm' " + pose + "/><use href='#rig'/>");
        EXPECT_EQ(bounds(still.at(0)), expected) << pose;
    }
}

TEST_F(Drawings, NameTheFileAndTheFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n\n<g>", "line 3"},
        {"<rect fill='url(#mauve)'/>", "'mauve'"},
        {"<image href='/etc/photo.png'/>", "not an #id"},
        {"<use href='#tinted'/>", "${colour}"},
        {"<bake:each name='a' table='sizes'/>", "'sizes'"},
        {"<bake:pose part='leg' x='1'/><use href='#rig'/>", "'leg'"},
        {"<bake:pose part='a' spin='1'/><g id='a'/>", "'spin'"},
        {"<bake:clip frames='4'><bake:pose part='a' x='0:0 5:1'/></bake:clip><g id='a'/>", "'5:1'"},
        {"<bake:clip frames='4'><bake:pose part='a' x='2:0 1:1'/></bake:clip><g id='a'/>", "order"},
        {"<g><bake:clip frames='4'/></g>", "child of the root"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT(error_of([&] { read(broken.first); }),
                    AllOf(HasSubstr("thing.svg"), HasSubstr(broken.second)));
    }
}

TEST(Track, RunsRoundTheLoop) {
    // After the last key the value runs back to the first across the end of the loop. With keys
    // 1:0 and 2:30 it falls from 30 to 0 over three frames, giving 20 at frame 3 and 10 at frame
    // 0. A key at 4 closes the loop itself, so a full turn never runs backwards. With easing, a
    // third of the way yields a quarter of the change: (1 - cos 60) / 2 of 8 is 2.
    const struct {
        const char* keys;
        Ease ease;
        std::vector<double> values;
    } cases[] = {
        {"-7", Ease::in_out, {-7, -7, -7, -7}},      {"0:0 2:10", Ease::linear, {0, 5, 10, 5}},
        {"1:0 2:30", Ease::linear, {10, 0, 30, 20}}, {"0:0 4:360", Ease::linear, {0, 90, 180, 270}},
        {"0:0 3:8", Ease::in_out, {0, 2, 6, 8}},
    };
    for (const auto& [keys, ease, values] : cases) {
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_NEAR(Track(keys, 4, ease).at(frame), values[frame], 1e-9) << keys;
        }
    }
}

}  // namespace
}  // namespace bake
