/*
 * Keeps named pieces of text as files in one folder, through POSIX calls where durability matters.
 * A write goes to a draft that is synced and then renamed over the real file, so a reader finds
 * either the old content or the new. Failures are thrown as engine::StorageError with the path and
 * the system's reason; a file that is simply absent reads as no value.
 */
#include "platform/file_storage.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The default argument takes errno at the call. Callers holding a std::error_code pass its value
// instead.
[[noreturn]] void fail(std::string_view verb, const fs::path& path, int error = errno) {
    throw engine::StorageError(
        fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(error)));
}

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
        // A constructor that throws gets no destructor call, so close never sees a negative
        // descriptor.
        if (descriptor_ < 0) fail("open", path_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    std::string read_all() const {
        std::string content;
        std::array<char, 4096> buffer{};
        // A count of zero is the end of the file. A read interrupted by a signal gives -1 with
        // EINTR, passes both checks and is tried again.
        while (const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) fail("read", path_);
            if (count > 0) content.append(buffer.data(), count);
        }
        return content;
    }

    void write_all(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = ::write(descriptor_, content.data(), content.size());
            if (count < 0 && errno != EINTR) fail("write", path_);
            // The system may take only part: if 4,096 of 10,000 bytes are written, the next round
            // offers the remaining 5,904.
            if (count > 0) content.remove_prefix(count);
        }
    }

    void sync() const {
        if (fsync(descriptor_) != 0) fail("sync", path_);
    }

    /// Until the file is closed. Where the file system has no locks, it goes without.
    void lock() const { flock(descriptor_, LOCK_EX); }

private:
    // Declared before the descriptor, which is opened from it.
    fs::path path_;
    int descriptor_;
};

// Only a definite "not found" counts as absent. On another error, such as a denied permission, the
// file counts as there, so that opening it reports the problem instead of the save seeming never
// to have existed.
bool is_there(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

}  // namespace

FileStorage::FileStorage(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    // True only if the folder was newly made, so an existing one keeps its permissions.
    if (fs::create_directories(folder_, error))
        fs::permissions(folder_, fs::perms::owner_all, error);
    if (error) fail("make the folder", folder_, error.value());
}

std::optional<std::string> FileStorage::read(std::string_view name) {
    const fs::path path = folder_ / name;
    if (!is_there(path)) return std::nullopt;
    return OpenFile(path, O_RDONLY).read_all();
}

void FileStorage::write(std::string_view name, std::string_view content) {
    const OpenFile folder(folder_, O_RDONLY | O_DIRECTORY);
    folder.lock();  // A second copy of the game would write to the same draft.

    const fs::path path = folder_ / name;
    const fs::path draft = folder_ / fmt::format("{}.new", name);
    // A draft left by an interrupted write would make O_EXCL fail. Usually there is none, so the
    // result is ignored.
    unlink(draft.c_str());
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
    file.write_all(content);
    // The content must reach the disk before the rename, or a power cut could leave the real name
    // on an incomplete file. The folder is synced afterwards to make the rename itself last.
    file.sync();
    if (rename(draft.c_str(), path.c_str()) != 0) fail("replace", path);
    folder.sync();
}

std::string FileStorage::set_aside(std::string_view name) {
    // Takes the first free number, so earlier damaged copies are kept: with "x.damaged-1" present,
    // "x" becomes "x.damaged-2".
    for (int number = 1;; ++number) {
        const fs::path kept = folder_ / fmt::format("{}.damaged-{}", name, number);
        std::error_code error;
        if (fs::exists(kept, error)) continue;
        fs::rename(folder_ / name, kept, error);
        if (error) fail("rename", folder_ / name, error.value());
        return kept.string();
    }
}

}  // namespace platform
