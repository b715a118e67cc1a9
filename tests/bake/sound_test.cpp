/*
 * Performs short sound recipes and measures the resulting samples, mostly as peaks in decibels
 * over a span of time. Further tests cover folding a loop and the messages for faulty recipes.
 */
#include "bake/audio/sounds.h"
#include "bake/sources.h"

namespace bake {
namespace {

Wave performed(const std::string& recipe) {
    return perform(parse_recipe(recipe, {}));
}

double peak_between(const Wave& wave, double from, double to) {
    const auto at = [&wave](double seconds) {
        // The time is cut to a whole frame before multiplying by the channels, so a span never
        // starts between two channels.
        return wave.samples.begin() + kChannels * static_cast<int>(seconds * kSampleRate);
    };
    return Wave{{at(from), at(to)}}.peak();
}

TEST(Sound, StartsAtOnceKeepsItsBalanceAndFadesOut) {
    const Wave wave = performed(R"(# Two tones, the second quieter.
        synth 0.5   0  0.2 sine 440
        synth 0.8 -12  2 sine 660 -> gain 6
        length 1
        level -20)");

    // Silence before the first tone is dropped, so the second starts at 0.3 and not 0.8. It peaks
    // 12 below the first, at -29, despite its gain of 6.
    ASSERT_EQ(wave.samples.size(), std::size_t{kChannels} * kSampleRate);
    EXPECT_NEAR(peak_between(wave, 0, 0.005), -17, 0.1);  // A sine peaks 3 dB above its power.
    EXPECT_LT(peak_between(wave, 0.22, 0.28), -90);
    EXPECT_NEAR(peak_between(wave, 0.4, 0.6), -29, 0.1);
    EXPECT_LT(peak_between(wave, 0.999, 1), -90);
}

TEST(Sound, ALoopCarriesItsTailIntoItsStart) {
    Wave wave{std::vector<float>(kChannels * (kSampleRate + 1), 0.25F)};
    // The one frame past the second is added onto the first: 0.25 + 0.25 and 0.25 + 0.5.
    wave.samples.back() = 0.5F;
    wave.fold(1);
    ASSERT_EQ(wave.samples.size(), std::size_t{kChannels} * kSampleRate);
    EXPECT_THAT(std::vector(wave.samples.begin(), wave.samples.begin() + 3),
                testing::ElementsAre(0.5F, 0.75F, 0.25F));
}

TEST(Sound, PlaysNotesInTime) {
    // A unit lasts a quarter of a second here, so the second note falls at 1.
    const Wave wave = performed("tempo 60\nnotes 0 0 woodblock c z3 c\nlength 2\nlevel -30");
    EXPECT_GT(peak_between(wave, 0.99, 1.05), peak_between(wave, 0.9, 0.98) + 30);
}

TEST(Sound, SaysWhatIsWrongWithARecipe) {
    const std::string ending = "\nlength 1\nlevel -20";
    const std::pair<std::string, std::string> cases[] = {
        {"synth 0 0 1 sine 440", "needs a layer, a length"},
        {"synth 0 loud 1 sine 440" + ending, "line 1: 'loud' is not a number"},
        {"synth 0 0 1 sine 440 -> sparkle" + ending, "layer 1: sox failed"},
        {"notes 0 0 harp c ? e" + ending, "layer 1: abc2midi"},
        {"notes 0 0 harp z4" + ending, "silent"},
        {"synth 0 0 1 sine 440\nlength 1\nlevel -2", "would clip"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT(error_of([&] { performed(broken.first); }), testing::HasSubstr(broken.second));
    }
}

}  // namespace
}  // namespace bake
