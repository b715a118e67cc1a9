#pragma once

#include <string>

#include "bake/support/files.h"

namespace bake {

struct Job {
    Path assets;
    Path cache;
    Path out;
};

/// Bakes all the sources into one archive; the same sources give the same bytes. Returns a table of
/// what each folder in it costs, or nothing if `out` was already right and has been left untouched.
/// A fault in a source is an `Error` that names the file, and leaves `out` as it was.
std::string bake_archive(const Job& job);

}  // namespace bake
