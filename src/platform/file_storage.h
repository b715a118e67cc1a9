#pragma once

#include <filesystem>

#include "engine/ports/storage.h"

namespace platform {

/// Files in one folder, readable by their owner only. A write goes to a new file, which is synced
/// and then renamed over the old one.
class FileStorage final : public engine::Storage {
public:
    /// Makes the folder if it is missing; throws StorageError if it cannot.
    explicit FileStorage(std::filesystem::path folder);

    std::optional<std::string> read(std::string_view name) override;
    void write(std::string_view name, std::string_view content) override;
    std::string set_aside(std::string_view name) override;

private:
    std::filesystem::path folder_;
};

}  // namespace platform
