#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string read_file(const Path& file);

/// Creates the folders on the way. Readers, in any process, see the old file or the whole new one.
void write_file(const Path& file, std::string_view bytes);

/// The files anywhere below `folder`, sorted, without hidden ones. A missing folder has none.
std::vector<Path> files_below(const Path& folder, std::string_view extension = {});

/// A fresh folder that is removed, with all it holds, when this goes.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace bake
