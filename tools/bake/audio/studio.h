#pragma once

#include <string>

#include "bake/audio/recipe.h"
#include "bake/audio/wave.h"

namespace bake {

/// The outside programs that make and shape sound: abc2midi, FluidSynth and sox. They work in a
/// scratch folder of the studio's own and give the same samples every time. A complaint from one of
/// them is an `Error`.
class Studio {
public:
    /// With sampled instruments, and on until the last note has died away.
    Wave play(const std::string& abc) const;

    Wave synthesise(const Words& arguments) const;

    /// Through a chain of sox effects. The result's level is arbitrary.
    Wave apply(Wave wave, const Words& effects) const;

    std::string encode_ogg(const Wave& wave) const;

private:
    void run(std::initializer_list<Words> command) const;
    void store(const Wave& wave) const;
    Wave fetch() const;

    ScratchFolder folder_;
};

}  // namespace bake
