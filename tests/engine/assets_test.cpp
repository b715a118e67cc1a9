#include <fmt/core.h>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_group.h"
#include "engine/particles/particle_config.h"
#include "engine/stage_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string archive_of(const std::map<std::string, std::string>& files) {
    std::string index = fmt::format("ZIBBO-ARCHIVE {}\n", files.size());
    std::string bytes;
    for (const auto& [path, content] : files) {
        index += fmt::format("{} {}\n", content.size(), path);
        bytes += content;
    }
    return index + bytes;
}

std::string atlas_of(std::string_view image, std::initializer_list<std::string_view> names) {
    std::string xml = fmt::format(R"(<atlas image="{}" width="4096" height="2048">)", image);
    for (const std::string_view name : names)
        xml += fmt::format(R"(<picture name="{}" x="1024" y="0" width="40" height="20" left="8"
                              top="4" full-width="100" full-height="60" density="2"/>)",
                           name);
    return xml + "</atlas>";
}

struct AssetGroups : OnStage {
    const std::string block = archive_of({
        {"map/a.xml", atlas_of("a.webp", {"bird_002", "bird_000", "hole"})},
        {"map/a.webp", "pixels"},
        {"map/b.xml", atlas_of("b.webp", {"bird_001"})},
        {"map/b.webp", "pixels"},
        {"map1/page.xml", atlas_of("page.webp", {"page"})},
    });
    const Archive archive{block};
    zibbo::test::FakeAudio audio;
    AssetGroup group{{archive, renderer, audio, stage.clock()}, "map"};
};

TEST_F(AssetGroups, LoadsAcrossStepsAndHandsOutPicturesByName) {
    group.load(note("loaded"));
    EXPECT_EQ(group.progress(), 0);
    stage.step();
    EXPECT_EQ(group.progress(), 0.5f);
    wait(1s);
    EXPECT_THAT(log, ElementsAre("loaded"));

    EXPECT_EQ(group.texture("hole").size(), Vec2(50, 30));
    EXPECT_EQ(group.texture("hole").picture()->drawn, Rect::at({4, 2}, {20, 10}));
    const auto named = [](const char* name) { return testing::Property(&Texture::name, name); };
    EXPECT_THAT(group.frames("bird"),
                ElementsAre(named("bird_000"), named("bird_001"), named("bird_002")));
}

TEST_F(AssetGroups, FreeingReleasesTexturesThatAreStillReferredToAndAbandonsALoad) {
    group.load_now();
    root.add<Image>(group.texture("hole"));
    EXPECT_EQ(frame().quad_count(), 1);

    group.load(note("loaded"));
    group.free();
    wait(1s);
    EXPECT_THAT(renderer.atlases, testing::IsEmpty());
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_EQ(frame().quad_count(), 0);
}

TEST_F(AssetGroups, EveryFailureNamesItsAsset) {
    group.load_now();
    const std::pair<Action, const char*> failures[] = {
        {[&] { group.texture("page"); }, "map/page"},
        {[&] { group.frames("bird", 4); }, "map/bird"},
        {[&] {
             AssetGroup({archive, renderer, audio, stage.clock()}, "map1").load_now();
         },
         "map1/page.webp"},
        {[&] { Archive(std::string_view(block).substr(0, block.size() - 1)); }, "archive"},
        {[] { ParticleConfig::parse("rain.xml", "<emitter><sped/></emitter>"); }, "rain.xml"},
        {[&] {
             renderer.failing = true;
             group.load_now();
         },
         "map/a.webp"},
    };
    for (const auto& [attempt, asset] : failures)
        EXPECT_THAT(attempt, ThrowsMessage<AssetError>(HasSubstr(asset)));
}

}  // namespace
}  // namespace engine
