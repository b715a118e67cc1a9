#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Runs `job(0)` to `job(count - 1)` on all cores. A job that throws does not stop the others: one
/// `Error` afterwards lists every distinct failure, a line each, so one run shows all that is
/// wrong.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace bake
