#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// The baked assets: many files in one block of memory, which must outlive the archive and all
/// that is read from it. The block is a line "ZIBBO-ARCHIVE <count>", a line "<size> <path>" for
/// each file, and then the files' bytes in that order. Failures are thrown as AssetError.
class Archive {
public:
    struct File {
        std::string_view path;
        std::string_view bytes;
    };

    explicit Archive(std::string_view block);

    std::string_view read(std::string_view path) const;
    /// The files whose path begins with `prefix`, sorted by path.
    std::span<const File> list(std::string_view prefix) const;

private:
    std::vector<File> files_;
};

}  // namespace engine
