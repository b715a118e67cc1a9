/*
 * Spreads numbered jobs over threads that draw the next index from a shared counter, so a slow job
 * holds up only its own thread. Failures gather under a mutex and are thrown once all threads have
 * joined.
 */
#include "bake/support/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "bake/support/error.h"

namespace bake {

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::mutex failures_mutex;
    // A set merges equal messages and sorts them, whichever thread failed first.
    std::set<std::string> failures;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(failures_mutex);
                failures.insert(error.what());
            }
        }
    };

    // `hardware_concurrency` may return 0 when the count is unknown.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> workers(std::min(count, cores));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    if (!failures.empty()) throw Error(fmt::format("{}", fmt::join(failures, "\n")));
}

}  // namespace bake
