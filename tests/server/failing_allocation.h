#pragma once

#include <thread>

namespace server {

/// While it lives, the `nth` allocation through `new` that `thread` makes from now on throws
/// std::bad_alloc, as when memory has run out. Every other allocation goes through as usual. It
/// stands in front of the program's `new`, the sanitizers' included, so only one lives at a time.
class FailingAllocation {
public:
    FailingAllocation(std::thread::id thread, unsigned nth);
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    ~FailingAllocation();

    /// Whether the allocation has come, and failed.
    bool has_failed() const;
};

}  // namespace server
