#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A fault in the sources or the tools, in words that their author can act on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Error(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// Runs `work` and lays any `Error` that it throws at the door of `file`.
template <typename Work>
auto blaming(const std::filesystem::path& file, const Work& work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error(file, error.what());
    }
}

}  // namespace bake
