#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Small private files that outlast the process. Failures are thrown as StorageError.
class Storage {
public:
    virtual ~Storage() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    /// Durable once it returns. Whatever goes wrong, the file is either the old one or the new.
    virtual void write(std::string_view name, std::string_view content) = 0;
    /// Renames the file to a name that is not taken, and returns that.
    virtual std::string set_aside(std::string_view name) = 0;
};

}  // namespace engine
