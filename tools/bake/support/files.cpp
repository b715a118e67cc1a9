/*
 * Reads, writes and lists files for the tools, and lends out temporary folders. Writing goes
 * through a draft beside the target that is then renamed over it, so a failed write leaves the old
 * file as it was.
 */
#include "bake/support/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "bake/support/error.h"

namespace bake {

namespace fs = std::filesystem;

std::string read_file(const Path& file) {
    std::error_code failed;
    const auto size = fs::file_size(file, failed);
    if (failed) throw Error(file, failed.message());
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Error(file, "cannot be read");
    }
    return bytes;
}

void write_file(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The random suffix keeps writers of the same file off each other's drafts. The same folder
    // means the same file system, which the rename needs.
    const Path draft = file.string() + ".draft" + std::to_string(std::random_device{}());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is buffered, so a full disk shows in the stream's state before the
    // rename.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw Error(file, "cannot be written");
    }
    fs::rename(draft, file);
}

std::vector<Path> files_below(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path& file = entry.path();
        if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
        if (extension.empty() || file.extension() == extension) files.push_back(file);
    }
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "zibbo-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error(pattern, "cannot be created");
    // `mkdtemp` has by now replaced the Xs in place with the real name.
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code `remove_all` reports failure without throwing, as a destructor must.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace bake
