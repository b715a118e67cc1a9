#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "process/scratch_folder.h"

namespace process {

/// How long a test waits for something that should happen at once, on however busy a machine.
inline constexpr std::chrono::seconds kPatience{30};

/// Polls `condition` until it holds. False if it still does not when patience ends.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience = kPatience);

/// A running program, looked up on the PATH, whose output and errors are kept as one text. It is
/// killed with this object, or with the test if that crashes. A wait that outlasts `kPatience`
/// throws.
class Child {
public:
    explicit Child(std::vector<std::string> command);
    ~Child();

    pid_t pid() const { return pid_; }
    std::string output() const;

    /// What follows `marker` on the first whole line that holds it.
    std::string wait_for_line(std::string_view marker);
    bool has_ended();
    /// The exit code, or minus the number of the signal that ended the program.
    int wait();
    /// Sends a signal and waits.
    int stop(int signal);

private:
    ScratchFolder folder_;
    pid_t pid_ = 0;
    std::optional<int> status_;
};

}  // namespace process
