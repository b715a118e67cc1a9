#include "server/failing_allocation.h"

#include <atomic>
#include <cstddef>
#include <new>

#include <dlfcn.h>

namespace server {
namespace {

std::atomic<std::thread::id> failing_thread;
// The allocations to go until the failing one, while one is to fail; zero once it has.
std::atomic<long> countdown{-1};

using Allocate = void* (*)(std::size_t);

/// The `new` that would serve without this file.
Allocate next_after_this(const char* mangled_name) {
    return reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, mangled_name));
}

void* allocate(std::size_t size, Allocate next) {
    // Only the failing thread counts down.
    if (countdown.load() > 0 && std::this_thread::get_id() == failing_thread.load() &&
        countdown.fetch_sub(1) == 1)
        throw std::bad_alloc();
    return next(size);
}

}  // namespace

FailingAllocation::FailingAllocation(std::thread::id thread, unsigned nth) {
    failing_thread = thread;
    countdown = nth;
}

FailingAllocation::~FailingAllocation() {
    countdown = -1;
}

bool FailingAllocation::has_failed() const {
    return countdown.load() == 0;
}

}  // namespace server

void* operator new(std::size_t size) {
    static const server::Allocate next = server::next_after_this("_Znwm");
    return server::allocate(size, next);
}

void* operator new[](std::size_t size) {
    static const server::Allocate next = server::next_after_this("_Znam");
    return server::allocate(size, next);
}
