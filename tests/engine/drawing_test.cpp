#include "engine/display/clip.h"
#include "engine/particles/emitter.h"
#include "engine/stage_fixture.h"
#include "engine/text/text.h"

namespace engine {
namespace {

using testing::ElementsAre;

using Drawing = OnStage;

TEST_F(Drawing, QuadsShareABatchUnlessThatWouldChangeThePicture) {
    const auto add = [&](int atlas, Vec2 position) -> Node& {
        return root.add<Image>(test_picture("any", {50, 50}, atlas)).set({.position = position});
    };
    add(1, {0, 0});
    add(2, {0, 0});
    Node& third = add(1, {500, 500});
    third.blend = Blend::add;
    add(3, {-60, 0});
    EXPECT_EQ(frame().batches().size(), 2);
    EXPECT_EQ(frame().quad_count(), 3);

    third.position = {49, 49};
    EXPECT_EQ(frame().batches().size(), 3);
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenItDiffersOrTheWindowLostIt) {
    Node& box = add_box(root);
    Node& hidden = add_box(root).set({.alpha = 0});
    EXPECT_TRUE(stage.render(renderer));
    hidden.position.x = 5;
    EXPECT_FALSE(stage.render(renderer));
    box.tint = rgb(0xFF0000);
    EXPECT_TRUE(stage.render(renderer));
    stage.invalidate();
    EXPECT_TRUE(stage.render(renderer));
    EXPECT_EQ(renderer.frames_drawn, 3);
}

TEST_F(Drawing, SizeComesFromTheBoundsOfAllChildrenAndKeepsAMirror) {
    Node& group = root.add();
    add_box(group, {-50, 0});
    add_box(group, {100, 100}).set({.scale = 0.5f});
    group.add().position = {900, 900};
    EXPECT_EQ(group.bounds(), (Rect{{-50, 0}, {150, 150}}));

    group.set({.scale_x = -1}).set({.width = 400, .height = 75});
    EXPECT_EQ(group.scale, Vec2(-2, 0.5));
    EXPECT_EQ(group.size(), Vec2(400, 75));
}

TEST_F(Drawing, AClipSkipsNoFrameActionAndCanPlayOnce) {
    auto& clip = root.add<Clip>(Frames(4, test_picture("frame")), 180);
    for (const int frame : {0, 2}) clip.set_frame_action(frame, note(std::to_string(frame)));
    clip.play();
    wait(2 * kStep);
    EXPECT_THAT(log, ElementsAre("2", "0", "2"));

    clip.play_once(3);
    wait(1s);
    EXPECT_THAT(log, ElementsAre("2", "0", "2", "0"));
    EXPECT_FALSE(clip.playing());
}

TEST_F(Drawing, ParticlesTrailAMovingSourceAndLiveOutTheirTimeOnceStopped) {
    const auto config = ParticleConfig::parse("test", R"(
        <emitter rate="120"><life value="2"/><size value="20"/></emitter>)");
    auto& emitter = root.add<Emitter>(config, test_picture("spark"));
    Node& leader = root.add().set({.x = 100, .y = 100});
    emitter.follow(leader);
    emitter.start(1s);
    leader.timeline().to({.x = 700}, 1s, ease::linear).then_remove();
    wait(1.5s);

    EXPECT_NEAR(emitter.particle_count(), 120, 2);
    const std::vector<Vertex>& corners = frame().batches().front().vertices;
    EXPECT_NEAR(corners.front().position.x, 90, 5);
    EXPECT_NEAR(corners.back().position.x, 690, 15);
    wait(1.6s);
    EXPECT_EQ(emitter.particle_count(), 0);
    EXPECT_EQ(stage.clock().count(Clock::Lane::animations), 0);
}

/// Every glyph is 10 wide and 20 high, and lies at its code times ten in the picture.
Font test_font() {
    Font font{.line_height = 20};
    for (int code = ' '; code < 256; ++code)
        font.glyphs[code] = {.source = Rect::at({10 * code, 0}, {10, 20}), .advance = 10};
    return font;
}

std::string lines_of(const std::vector<PlacedGlyph>& glyphs) {
    std::string text;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0 && glyphs[i].area.min.y != glyphs[i - 1].area.min.y) text += '|';
        text += static_cast<char>(glyphs[i].source.min.x / 10);
    }
    return text;
}

TEST(Typesetting, WrapsCentresAndShrinksButNeverCuts) {
    const struct {
        std::string_view text;
        Vec2 box;
        std::string_view lines;
        bool shrunk;
    } cases[] = {
        {"ab  cd", {100, 100}, "ab  cd", false},
        {"one two  three\nx", {80, 100}, "one two|three|x", false},
        {"one two three", {80, 20}, "one two three", true},
        {"1234567890", {50, 100}, "1234567890", true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xFF\x01\xC3", {200, 20}, "caf\xE9 ? ???", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const std::vector<PlacedGlyph> glyphs = typeset(test_font(), test.text, test.box);
        EXPECT_EQ(lines_of(glyphs), test.lines);
        EXPECT_EQ(glyphs.front().area.size().y < 19.9f, test.shrunk);

        Rect all = glyphs.front().area;
        for (const PlacedGlyph& glyph : glyphs) all = all.joined(glyph.area);
        EXPECT_THAT(all.centre(), IsNear(test.box / 2));
        EXPECT_GE(std::min(all.min.x, all.min.y), 0);
    }
}

}  // namespace
}  // namespace engine
