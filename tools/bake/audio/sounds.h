#pragma once

#include "bake/audio/recipe.h"
#include "bake/audio/wave.h"
#include "bake/support/archive.h"
#include "bake/support/cache.h"

namespace bake {

/// The finished sound, at its length and level. Throws if it would clip at that level.
Wave perform(const Recipe& recipe);

/// `sounds/<name>.ogg` for every `<name>.sound` below `audio`.
Archive bake_sounds(const Path& audio, const Cache& cache);

}  // namespace bake
