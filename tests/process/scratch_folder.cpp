/*
 * Makes a uniquely named folder with mkdtemp and deletes the whole tree again on destruction.
 */
#include "process/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace process {

ScratchFolder::ScratchFolder(const std::filesystem::path& parent) {
    // mkdtemp writes the chosen name over the six X's, so it needs a buffer of its own.
    std::string name = parent / "zibbo-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace process
