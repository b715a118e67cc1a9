#pragma once

#include <string_view>

namespace zibbo {

/// The baked assets, which are part of the program's own file and are paged in as they are read.
std::string_view embedded_archive();

}  // namespace zibbo
