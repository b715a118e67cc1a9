/*
 * Runs the outside programs on files in the scratch folder and carries samples to and from them. A
 * method writes its input there, joins a command from groups of words, runs it and reads the
 * output back. The file names are fixed, so calls on one Studio must not overlap. The raw files
 * have no header, and both sides must agree on 32-bit floats, the sample rate and the channels.
 */
#include "bake/audio/studio.h"

#include <cmath>
#include <cstring>

#include "bake/support/error.h"
#include "bake/support/process.h"

namespace bake {
namespace {

constexpr const char* kInstrumentSamples = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kInput = "in.raw";
constexpr const char* kOutput = "out.raw";
constexpr const char* kVorbisQuality = "4";

/// Sox clips between effects, so a wave goes in with room for resonance and echoes.
constexpr double kWorkingPeak = -24;

/// `-R` fixes the seed of noise and of the Ogg serial number.
Words sox() {
    return {"sox", "-R", "-V1"};
}

// Sox applies these options to the file named after them, so the input and the output each need a
// set.
Words in_our_format(const char* type, const char* file) {
    return {"-t", type, "-r", std::to_string(kSampleRate), "-c", std::to_string(kChannels), file};
}

}  // namespace

Wave Studio::play(const std::string& abc) const {
    write_file(folder_.path() / "tune.abc", abc);
    // A wrong note or a short bar is only a remark to abc2midi, which still succeeds.
    const std::string remarks =
        run_program({"abc2midi", "tune.abc", "-o", "tune.mid"}, folder_.path());
    for (const char* complaint : {"Error", "Warning"}) {
        const auto at = remarks.find(complaint);
        if (at == std::string::npos) continue;
        // Quotes from the complaint to the end of its line. If no newline follows, the count is
        // still large enough to reach the end of the text.
        throw Error("abc2midi: " + remarks.substr(at, remarks.find('\n', at) - at));
    }

    if (!std::filesystem::exists(kInstrumentSamples)) throw Error(kInstrumentSamples, "is missing");
    // The empty file given to `-f` takes the place of the machine's own settings. Reverb and
    // chorus are off, so a layer is dry until its recipe adds effects.
    run({{"fluidsynth", "-niq", "-f", "/dev/null", "--reverb=0", "--chorus=0"},
         {"-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", kOutput},
         {kInstrumentSamples, "tune.mid"}});
    return fetch();
}

Wave Studio::synthesise(const Words& arguments) const {
    run({sox(), in_our_format("null", "-n"), in_our_format("f32", kOutput), {"synth"}, arguments});
    return fetch();
}

Wave Studio::apply(Wave wave, const Words& effects) const {
    // Without effects the wave comes back as it was, level included.
    if (effects.empty()) return wave;
    wave.amplify(kWorkingPeak - wave.peak());
    store(wave);
    run({sox(), in_our_format("f32", kInput), in_our_format("f32", kOutput), effects});
    return fetch();
}

std::string Studio::encode_ogg(const Wave& wave) const {
    store(wave);
    // The empty comment replaces the one sox would write by itself.
    run({sox(), in_our_format("f32", kInput), {"-C", kVorbisQuality, "--comment", "", "out.ogg"}});
    return read_file(folder_.path() / "out.ogg");
}

void Studio::run(std::initializer_list<Words> command) const {
    Words words;
    for (const Words& part : command) words.insert(words.end(), part.begin(), part.end());
    run_program(std::move(words), folder_.path());
}

void Studio::store(const Wave& wave) const {
    // The floats go out as they lie in memory, which is the byte order sox expects of `f32` by
    // default.
    write_file(folder_.path() / kInput, {reinterpret_cast<const char*>(wave.samples.data()),
                                         wave.samples.size() * sizeof(float)});
}

Wave Studio::fetch() const {
    const std::string bytes = read_file(folder_.path() / kOutput);
    Wave wave{std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    // Samples that are all zero have a peak of minus infinity. Callers raise a wave by its
    // distance from a wanted peak, and from there the gain would be infinite.
    if (!std::isfinite(wave.peak())) throw Error("it comes out silent");
    return wave;
}

}  // namespace bake
