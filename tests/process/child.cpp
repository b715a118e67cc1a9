/*
 * Starts a program with its output going to a file, and follows it by polling that file and the
 * process. Every wait goes through `has_ended()`, which collects the exit status once and keeps
 * it.
 */
#include "process/child.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace process {
namespace {

constexpr std::string_view kOutputFile = "output";
constexpr int kCannotRun = 127;

[[noreturn]] void become(char* const* arguments, const char* output_path) {
    // The kernel kills the program when its parent dies, even if no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(output_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments[0], arguments);
    // Reached only if `execvp` failed. `_exit` skips the exit handlers and buffers copied from the
    // test.
    _exit(kCannotRun);
}

std::optional<std::string> rest_of_line(const std::string& text, std::string_view marker) {
    const std::size_t start = text.find(marker);
    const std::size_t end = text.find('\n', start);
    // A missing marker ends here too, since a search from `npos` finds nothing. An unfinished line
    // does not count, as its rest may still be cut short.
    if (end == std::string::npos) return std::nullopt;
    return text.substr(start + marker.size(), end - start - marker.size());
}

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

Child::Child(std::vector<std::string> command) {
    // Built before the fork, so that the new process need not allocate. The pointers lead into
    // `command`.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string output_path = folder_.file(kOutputFile);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (pid_ == 0) become(arguments.data(), output_path.c_str());
}

Child::~Child() {
    if (has_ended()) return;
    kill(pid_, SIGKILL);
    // Collects the killed process, which would otherwise remain as a zombie.
    waitpid(pid_, nullptr, 0);
}

std::string Child::output() const {
    std::ostringstream text;
    text << std::ifstream(folder_.file(kOutputFile)).rdbuf();
    return text.str();
}

std::string Child::wait_for_line(std::string_view marker) {
    eventually([&] { return has_ended() || rest_of_line(output(), marker); });
    // Reads once more, as the program may have printed the line just before it ended.
    if (const auto rest = rest_of_line(output(), marker)) return *rest;
    throw std::runtime_error("no \"" + std::string(marker) + "\" in:\n" + output());
}

int Child::wait() {
    if (!eventually([this] { return has_ended(); }))
        throw std::runtime_error("still running after:\n" + output());
    return *status_;
}

int Child::stop(int signal) {
    // Once the status is collected, the system may give the number to another process, so no
    // signal is sent then.
    if (!has_ended()) kill(pid_, signal);
    return wait();
}

bool Child::has_ended() {
    int status = 0;
    // Exit code 3 gives 3, and a death by SIGKILL gives -9.
    if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return status_.has_value();
}

}  // namespace process
