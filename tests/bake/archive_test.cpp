/*
 * Bakes small asset folders into an archive and checks its layout, atlases, fonts and error
 * messages, as well as when it is rewritten. Each test writes its sources into a scratch folder,
 * runs the real bake and parses the archive back from disk. Pictures are then decoded and compared
 * pixel by pixel with the numbers in the XML beside them. The last two tests cover faults, which
 * stop a bake altogether but are only listed by the preview.
 */
#include "bake/support/archive.h"

#include "bake/atlas/webp.h"
#include "bake/bake.h"
#include "bake/preview.h"
#include "bake/sources.h"
#include "bake/support/xml.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

const std::string kSquare =
    "<rect id='a' x='4' y='6' width='5' height='3' fill='#F00' opacity='.5'/>";

class Baking : public testing::Test {
protected:
    // Reads the output file again instead of trusting a value in memory, so tests see what a
    // player's copy would hold. It can be called repeatedly, and later calls reuse the cache
    // folder.
    Archive bake() const {
        bake_archive(job_);
        return Archive::parse(read_file(job_.out));
    }

    static std::vector<int> numbers(pugi::xml_node element, std::vector<const char*> names) {
        std::vector<int> values;
        // A missing attribute becomes -1, so it cannot pass for a real 0 in the comparisons.
        for (const char* name : names) values.push_back(element.attribute(name).as_int(-1));
        return values;
    }

    // The job takes its paths from the sources, so the sources must stay declared first: members
    // are initialised in the order of their declaration.
    Sources sources_;
    Job job_{sources_.path(), sources_.beside("cache"), sources_.beside("assets.archive")};
};

TEST_F(Baking, StoresDataBehindASortedIndex) {
    sources_.write("story/lines.txt", "Hello\n");
    sources_.write("levels/1.json", "[1]");
    sources_.write("README.md", "Not for players.");
    bake();
    // After the header, each index line gives a size in bytes and a path, sorted by path although
    // the story was written first. The data follows in the same order with nothing between: 3
    // bytes of [1], then 6 of Hello and its newline. The README lies outside the known folders and
    // is left out.
    EXPECT_EQ(read_file(job_.out),
              "ZIBBO-ARCHIVE 2\n3 levels/1.json\n6 story/lines.txt\n[1]Hello\n");
}

TEST_F(Baking, GivesEachPictureOrClipOnDemandAnAtlasOfItsOwn) {
    // The marker is an empty file whose presence changes the whole folder: each drawing gets an
    // atlas named after itself, and the folder name rare vanishes from the paths. The three frames
    // of the clip still share one atlas.
    sources_.write("art/core/rare/ON_DEMAND", "");
    sources_.write("art/core/rare/card.svg", svg(kSquare));
    sources_.write("art/core/rare/sad.svg", svg("<bake:clip frames='3'/>" + kSquare));
    const Archive archive = bake();
    ASSERT_THAT(archive.files(), ElementsAre(Key("core/card.webp"), Key("core/card.xml"),
                                             Key("core/sad.webp"), Key("core/sad.xml")));
    EXPECT_THAT(archive.files().at("core/sad.xml"),
                AllOf(HasSubstr("on-demand"), HasSubstr("sad_002")));
}

TEST_F(Baking, TrimsPremultipliesAndSharesPictures) {
    sources_.write("art/game/sky.svg", svg(kSquare));
    sources_.write("art/game/ui/dot.svg",
                   svg("<bake:clip frames='3'><bake:pose part='a' x='0:0 1:4' show='0-1'/>"
                       "</bake:clip>" +
                           kSquare,
                       "width='20' height='10' bake:density='2'"));
    const Archive archive = bake();
    ASSERT_THAT(archive.files(), ElementsAre(Key("game/sky.webp"), Key("game/sky.xml"),
                                             Key("game/ui0.webp"), Key("game/ui0.xml")));

    const pugi::xml_document atlas = parse_xml(archive.files().at("game/ui0.xml"));
    const auto frame = [&](const char* name) {
        return atlas.child("atlas").find_child_by_attribute("name", name);
    };
    // At density 2 the square starts at pixel 8, 12 and measures 10 by 6. One transparent pixel is
    // kept on each side, which gives 7, 11, 12 and 8. The full size is the 20 by 10 drawing
    // doubled.
    EXPECT_THAT(numbers(frame("dot_000"),
                        {"left", "top", "width", "height", "full-width", "full-height", "density"}),
                ElementsAre(7, 11, 12, 8, 40, 20, 2));
    // The pose moves the square 4 units to the right in frame 1, which is 8 pixels, so left goes
    // from 7 to 15.
    EXPECT_THAT(numbers(frame("dot_001"), {"left"}), ElementsAre(15));
    EXPECT_THAT(numbers(frame("dot_002"), {"width", "height"}), ElementsAre(0, 0));
    const std::vector<int> corner = numbers(frame("dot_000"), {"x", "y"});
    // Frames 0 and 1 look the same once trimmed, so they share one place in the atlas and differ
    // only in their offsets.
    EXPECT_EQ(numbers(frame("dot_001"), {"x", "y"}), corner);

    const Image pixels = decode_webp(archive.files().at("game/ui0.webp"));
    EXPECT_EQ(pixels.at(corner[0], corner[1]), 0U);
    // Half-opaque red is stored premultiplied: alpha is 0x80 and red is scaled down from 0xFF to
    // 0x80. The pixel before it belongs to the transparent margin.
    EXPECT_EQ(pixels.at(corner[0] + 1, corner[1] + 1), 0x80800000);
}

TEST_F(Baking, FollowsTheLibraryAndOtherwiseLeavesTheArchiveAlone) {
    sources_.write("art/library/props.svg", svg("<defs>" + kSquare + "</defs>"));
    sources_.write("art/game/ui/dot.svg", svg("<use href='#a'/>"));
    sources_.write("audio/hiss.sound", "synth 0 0 0.2 pinknoise\nlength 0.2\nlevel -20");
    const std::string first = bake().bytes();
    const auto written = std::filesystem::last_write_time(job_.out);

    EXPECT_EQ(bake_archive(job_), "");
    // Without the cache everything is made anew, including the noise, and must come out byte for
    // byte the same for the archive to keep its old time stamp.
    std::filesystem::remove_all(job_.cache);
    EXPECT_EQ(bake_archive(job_), "");
    EXPECT_EQ(std::filesystem::last_write_time(job_.out), written);

    // The drawing that uses the shape is untouched, so its cached result has to depend on the
    // library as well as on its own text.
    sources_.write("art/library/props.svg", svg("<defs><circle id='a' r='9'/></defs>"));
    EXPECT_NE(bake().bytes(), first);
}

TEST_F(Baking, DescribesEachGlyphWhereItIsDrawn) {
    sources_.write("art/type.font", R"(<font face='Dosis ExtraBold' size='40' line-height='50'
        base='40' spacing='0' fill='#FFF' outline='#000' outline-width='2'>
        <copy group='core' sheet='ui' density='2'/></font>)");
    const Archive archive = bake();
    const pugi::xml_document metrics = parse_xml(archive.files().at("core/type.font.xml"));
    const pugi::xml_node font = metrics.child("font");
    EXPECT_EQ(font.select_nodes("glyph").size(), 191U);
    // Codes 65 and 86 are A and V, a pair that is drawn closer together than its advances alone
    // would place it.
    EXPECT_TRUE(font.select_node("kerning[@first=65 and @second=86 and @amount<0]"));

    // The middle of an I is its white stem, which stands on the base line.
    const auto box =
        numbers(font.find_child_by_attribute("code", "73"), {"x", "y", "width", "height", "top"});
    const Image pixels = decode_webp(archive.files().at("core/ui0.webp"));
    // The metrics are in units and the sheet has two pixels to each, so the middle of the box is 2
    // * (x + width / 2), or 2x + width. A constant 2 is added on both axes.
    EXPECT_EQ(pixels.at(2 + 2 * box[0] + box[2], 2 + 2 * box[1] + box[3]), 0xFFFFFFFF);
    // The base line is at 40, and the outline of 2 reaches below it, so the box ends near 43 and
    // not at 40.
    EXPECT_NEAR(box[4] + box[3], 43, 1);
}

TEST(BakingFaults, NameTheFileAndWriteNothing) {
    const struct {
        std::string file, text, reason;
    } cases[] = {
        {"art/game/other/dot.svg", svg(""), "'dot' is already taken"},
        {"art/game/vast.svg", svg("<rect width='5000' height='1'/>", "width='5000' height='1'"),
         "fit"},
        {"art/library/twice.svg", svg("<defs><g id='b'/><g id='b'/></defs>"), "'b' is already"},
        {"art/library/unused.svg", "<svg>", "line 1"},
        {"art/type.font", "<font face='No Such Face' size='9'/>", "not installed"},
        {"audio/pop.sound", "\nnotes 0 0 kazoo c", "line 2: there is no 'kazoo'"},
        {"levels/1.json", "{\"moves\": }", "line 1"},
        {"particles/dust.xml", "<a>\n<b></a>", "line 2"},
    };
    for (const auto& [file, text, reason] : cases) {
        const Sources sources;
        // This sound drawing is there in each case. In the first one it clashes with a dot from
        // another sheet, which shows that names must be unique across the group.
        sources.write("art/game/ui/dot.svg", svg(kSquare));
        sources.write(file, text);
        const Job job{sources.path(), sources.beside("cache"), sources.beside("out")};
        EXPECT_THAT(error_of([&] { bake_archive(job); }),
                    AllOf(HasSubstr(file), HasSubstr(reason)));
        EXPECT_FALSE(std::filesystem::exists(job.out));
    }
}

TEST(Preview, ShowsWhatItCanAndReportsTheRest) {
    const Sources sources;
    sources.write("art/library/broken.svg", "<svg>");
    sources.write("art/game/ui/dot.svg", svg(kSquare));
    sources.write("art/game/ui/lost.svg", svg("<use href='#nowhere'/>"));
    const Path sheet = sources.beside("sheet.png");

    // The broken library file is reported before the drawing with the missing reference, and
    // neither keeps the good drawing from being written to the sheet.
    EXPECT_THAT(write_preview({{sources.path() / "art/game"}, sheet}),
                ElementsAre(HasSubstr("broken.svg"), HasSubstr("lost.svg")));
    EXPECT_THAT(read_file(sheet), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace bake
