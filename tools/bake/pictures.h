#pragma once

#include "bake/support/archive.h"
#include "bake/support/cache.h"

namespace bake {

/// The atlases and fonts of every group below `art`. A fault anywhere, be it in a library file that
/// nothing uses, is an `Error`, and so is a name that a group would hold twice.
Archive bake_pictures(const Path& art, const Cache& cache);

}  // namespace bake
