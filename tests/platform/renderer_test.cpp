/*
 * Draws small scenes with the real renderer into an offscreen window and reads pixels back to
 * check colours, places and margins. In both fixtures nodes go under the stage's root, the stage
 * renders into a recorder, and the renderer turns the recorded `last_frame` into a snapshot of
 * three bytes per pixel. One fixture renders anew for each pixel it checks, so changes made
 * between checks take effect; the other takes a single snapshot and measures runs of colour in it.
 */
#include <numbers>

#include <gtest/gtest.h>
#include <webp/encode.h>

#include "engine/display/image.h"
#include "engine/display/stage.h"
#include "platform/offscreen.h"
#include "support/fake_device.h"

namespace platform {
namespace {

using engine::Blend;
using engine::rgb;
using engine::Vec2;
using Pixel = std::array<int, 3>;

/// One premultiplied colour: (200, 100, 40) at half its strength.
std::string half_clear_picture() {
    std::vector<std::uint8_t> pixels;
    // Sixteen pixels of four bytes each, so a row is 4 x 4 = 16 bytes, the stride passed below.
    // Lossless encoding keeps these numbers exact, and the expected colours rest on them.
    for (int i = 0; i < 16; ++i) pixels.insert(pixels.end(), {100, 50, 20, 128});
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), 4, 4, 16, &encoded);
    std::string bytes(reinterpret_cast<char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

/// A stage of 400 x 100 fitted into a window of 200 x 200, on the real renderer.
struct RealRenderer : Offscreen {
    RealRenderer() { stage.root().add<engine::Rectangle>(stage.size(), rgb(0x6496C8)); }

    // Copies the atlas id as it is now, so a test that wants another atlas must assign `atlas`
    // first. The source is one flat colour, so stretching it to 40 x 40 does not change what an
    // inner pixel reads.
    engine::Node& add_picture(Vec2 position) {
        const engine::Picture picture{"",
                                      std::make_shared<engine::AtlasId>(atlas),
                                      {{0, 0}, {1, 1}},
                                      {{}, {40, 40}},
                                      {40, 40}};
        const engine::Texture texture(std::make_shared<engine::Picture>(picture));
        return stage.root().add<engine::Image>(texture).set({.position = position});
    }

    void expect_pixel(Vec2 point, Pixel expected) {
        stage.render(recorder);
        const SdlRenderer::Snapshot shot = renderer.snapshot(recorder.last_frame);
        const Vec2 pixel = renderer.fit(stage.size()).to_surface(point);
        const int first = 3 * (static_cast<int>(pixel.y) * shot.width + static_cast<int>(pixel.x));
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(shot.pixels.at(first + channel), expected[channel], 2)
                << "channel " << channel << " at " << point.x << ", " << point.y;
    }

    // Must stay above `atlas`, whose initialiser reads it: members are built in the order of their
    // declaration.
    const std::string encoded = half_clear_picture();
    engine::AtlasId atlas = renderer.begin_atlas(encoded);
    zibbo::test::RecordingRenderer recorder;
    engine::Stage stage{{400, 100}, 1};
};

TEST_F(RealRenderer, BlendsTintsAndPivotsAsPromisedAlsoAfterAReset) {
    ASSERT_TRUE(renderer.finish_atlas(atlas));
    add_picture({0, 0});
    add_picture({50, 0}).blend = Blend::add;
    add_picture({100, 0}).blend = Blend::screen;
    add_picture({150, 0}).blend = Blend::multiply;
    add_picture({200, 0}).tint = rgb(0x00FF80);
    add_picture({250, 0}).alpha = 0.5f;
    auto& veil = stage.root().add<engine::Rectangle>(Vec2{40, 40}, rgb(0xFF0000), 0.5f);
    veil.set({.x = 300}).blend = Blend::multiply;
    // Turned a quarter about its top-right corner, it stands above that point and to its left.
    add_picture({100, 90}).anchor({1, 0}).rotation = std::numbers::pi_v<float> / 2;

    // Red over the background's 100, with 128/255 as about a half: plain blending gives 100 + 100
    // x 0.5 = 150, add 100 + 100 = 200, screen 100 + 100 x (1 - 100/255) = 161, multiply 100 x
    // 100/255 + 100 x 0.5 = 89. The second round expects the same from restored atlases.
    for (int round = 0; round < 2; ++round) {
        expect_pixel({20, 20}, {150, 125, 120});
        expect_pixel({70, 20}, {200, 200, 220});
        expect_pixel({120, 20}, {161, 171, 204});
        expect_pixel({170, 20}, {89, 104, 115});
        expect_pixel({220, 20}, {50, 125, 110});
        expect_pixel({270, 20}, {125, 137, 160});
        expect_pixel({320, 20}, {100, 75, 100});
        // The turned picture covers x 60 to 100 and y 50 to 90. This point is inside it; the next
        // two, to its right and below it, must show bare background.
        expect_pixel({80, 70}, {150, 125, 120});
        expect_pixel({120, 70}, {100, 150, 200});
        expect_pixel({80, 95}, {100, 150, 200});
        renderer.restore_atlases();
    }
    EXPECT_FALSE(renderer.finish_atlas(renderer.begin_atlas("not a picture")));
}

TEST_F(RealRenderer, AnAtlasOnDemandComesBackWheneverItIsDrawn) {
    atlas = renderer.add_atlas_on_demand(encoded);
    engine::Node& picture = add_picture({0, 0});
    // The hidden frame in the middle draws nothing from the atlas, so the third frame has to bring
    // it back after a gap.
    for (const bool visible : {true, false, true}) {
        picture.visible = visible;
        expect_pixel({20, 20}, visible ? Pixel{150, 125, 120} : Pixel{100, 150, 200});
    }
}

/// The game's stage in a window of 1000 x 400, which is wider than it.
struct FittedRenderer : Offscreen {
    FittedRenderer() : Offscreen({1000, 400}) {}

    Pixel at(int x, int y) const {
        const auto first = shot.pixels.begin() + 3 * (y * shot.width + x);
        return {first[0], first[1], first[2]};
    }
    /// How many pixels of this colour lie in a line from the point, up to the window's edge.
    int run(int x, int y, Pixel colour, int step_x, int step_y) const {
        int length = 0;
        // The bounds come before `at`, which does not check them itself.
        for (; x >= 0 && x < shot.width && y >= 0 && y < shot.height && at(x, y) == colour;
             x += step_x, y += step_y)
            ++length;
        return length;
    }

    zibbo::test::RecordingRenderer recorder;
    engine::Stage stage{{2048, 1200}, 1};
    SdlRenderer::Snapshot shot;
};

TEST_F(FittedRenderer, ShowsTheStageWholeInItsOwnShapeBetweenPlainMargins) {
    const Pixel sky{100, 150, 200};
    const Pixel white{255, 255, 255};
    const Pixel margin{0x1B, 0x10, 0x40};
    stage.root().add<engine::Rectangle>(stage.size(), rgb(0x6496C8));
    stage.root().add<engine::Rectangle>(Vec2{600, 600}, engine::kWhite).set({.x = 724, .y = 300});
    // It hangs over the stage's left edge, which hides the rest.
    stage.root().add<engine::Rectangle>(Vec2{400, 100}, rgb(0xFF0000)).set({.x = -200, .y = 0});
    stage.render(recorder);
    shot = renderer.snapshot(recorder.last_frame);

    // The scale is min(1000/2048, 400/1200) = 1/3, so the stage is about 682.7 pixels wide and
    // leaves 158.7 on each side: pixels 0 to 158 and 841 to 999, 159 each. Row 0 also crosses the
    // red rectangle, which would spill into the left margin if it were not cut off.
    for (const int y : {0, 200, 399}) {
        EXPECT_EQ(at(0, y), margin) << y;
        EXPECT_EQ(run(158, y, margin, -1, 0), 159) << y;
        EXPECT_EQ(at(999, y), margin) << y;
        EXPECT_EQ(run(841, y, margin, 1, 0), 159) << y;
    }
    EXPECT_EQ(at(162, 300), sky);
    EXPECT_EQ(at(837, 300), sky);
    EXPECT_EQ(at(170, 10), Pixel({255, 0, 0}));
    // The square stays a square: a third of 600 units across and down.
    EXPECT_NEAR(run(500, 200, white, 1, 0) + run(500, 200, white, -1, 0), 201, 2);
    // Both runs count the starting pixel, so a side of 200 adds up to 201.
    EXPECT_NEAR(run(500, 200, white, 0, 1) + run(500, 200, white, 0, -1), 201, 2);
}

}  // namespace
}  // namespace platform
