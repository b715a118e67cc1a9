/*
 * Makes finished Ogg files from recipes. The sources are baked in parallel, and the work on each
 * is handed to the cache under a digest of what goes into it. A performance records the layers one
 * by one, mixes them, sends the mix through its own effects, sets the length and last of all the
 * level.
 */
#include "bake/audio/sounds.h"

#include <fmt/format.h>

#include "bake/audio/studio.h"
#include "bake/support/error.h"
#include "bake/support/parallel.h"

namespace bake {
namespace {

/// Part of the cache key: raise it when the same recipe comes to sound different.
constexpr std::string_view kRevision = "sound 1";

/// Silence after the last layer, for the echoes of the mix to ring out in.
constexpr double kRingOut = 3;

/// The encoder may overshoot a little.
constexpr double kHighestPeak = -1;

Wave record(const Layer& layer, const Studio& studio) {
    Wave wave = studio.apply(
        layer.abc.empty() ? studio.synthesise(layer.synth) : studio.play(layer.abc), layer.effects);
    // Effects leave the level arbitrary, so it is set from what came out: a wave that peaks at -20
    // with -6 wanted is raised by 14 dB.
    wave.amplify(layer.peak - wave.peak());
    return wave;
}

std::string bake_sound(const Path& source, const Cache& cache) {
    const std::string text = read_file(source);
    const Recipe recipe = parse_recipe(text, source.parent_path());
    std::string inputs = fmt::format("{}\n{}", kRevision, text);
    // The text only names a score's file, so its music joins the key, and an edited score is baked
    // anew.
    for (const Layer& layer : recipe.layers) inputs += layer.abc;
    return cache.remember(digest(inputs), [&] { return Studio().encode_ogg(perform(recipe)); });
}

}  // namespace

Wave perform(const Recipe& recipe) {
    const Studio studio;
    Wave mix;
    // An empty wave mixed in at the end stretches the mix with silence: a length of 2 gives 5
    // seconds.
    mix.mix_in({}, recipe.length + kRingOut);
    int number = 0;
    for (const Layer& layer : recipe.layers) {
        blaming(fmt::format("layer {}", ++number),
                [&] { mix.mix_in(record(layer, studio), layer.start); });
    }
    mix = studio.apply(std::move(mix), recipe.effects);

    // Trimmed before the cut, so the length counts from the first audible sound.
    mix.trim_start();
    if (recipe.loops) {
        mix.fold(recipe.length);
    } else {
        mix.end_at(recipe.length);
    }
    // Measured after the fade or fold, since both change how loud the sound is.
    mix.amplify(recipe.level - mix.level());
    if (mix.peak() > kHighestPeak) {
        throw Error(fmt::format("at this level it peaks at {:.1f} dB and would clip", mix.peak()));
    }
    return mix;
}

Archive bake_sounds(const Path& audio, const Cache& cache) {
    const std::vector<Path> sources = files_below(audio, ".sound");
    std::vector<std::string> baked(sources.size());
    in_parallel(sources.size(), [&](std::size_t index) {
        // Each index writes to its own slot, so no lock is needed.
        baked[index] = blaming(sources[index], [&] { return bake_sound(sources[index], cache); });
    });
    Archive archive;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        archive.add(fmt::format("sounds/{}.ogg", sources[index].stem().string()),
                    std::move(baked[index]));
    }
    return archive;
}

}  // namespace bake
