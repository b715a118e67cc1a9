/*
 * Keeps up to at_a_time child processes going, started in the order of the commands, and looks at
 * them every 50 ms until all have ended. An exit code of zero adds the printed tally to the
 * result; anything else counts as a failure. at_a_time must be at least 1, or no run would start.
 */
#include "soak/soak.h"

#include <chrono>
#include <csignal>
#include <list>
#include <thread>

#include <fmt/format.h>

#include "process/child.h"

namespace zibbo::test {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr std::size_t kLastWords = 6000;
/// Many times what a campaign takes: a run that lasts longer is stuck in one step.
constexpr std::chrono::hours kLongestRun{1};

struct Run {
    explicit Run(const Command& what) : command(what), child(what) {}

    // Refers to the caller's list, which must outlive the run.
    const Command& command;
    process::Child child;
    RealClock::time_point deadline = RealClock::now() + kLongestRun;
};

void take_result(Run& run, SoakResult& result) {
    const std::string output = run.child.output();
    if (run.child.wait() == 0) {
        result.tally += Tally::from_text(output);
        return;
    }
    ++result.failures;
    // Of 10000 characters the last 6000 are printed; an output of 100 is printed whole.
    fmt::print(stderr, "\n{}FAILED; to replay: {}\n",
               output.substr(output.size() - std::min(output.size(), kLastWords)),
               fmt::join(run.command, " "));
}

}  // namespace

SoakResult soak(const std::vector<Command>& commands, unsigned at_a_time) {
    SoakResult result;
    std::list<Run> running;
    std::size_t ended = 0;
    while (ended < commands.size()) {
        // With 3 ended and 2 running, the next to start is commands[5].
        while (running.size() < at_a_time && ended + running.size() < commands.size())
            running.emplace_back(commands[ended + running.size()]);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        running.remove_if([&](Run& run) {
            if (RealClock::now() > run.deadline) run.child.stop(SIGKILL);
            if (!run.child.has_ended()) return false;
            take_result(run, result);
            fmt::print(stderr, "\r{} of {} runs ended", ++ended, commands.size());
            return true;
        });
    }
    fmt::print(stderr, "\n");
    return result;
}

}  // namespace zibbo::test
