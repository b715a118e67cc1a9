/*
 * Splits one block of text into named files and finds them by path. The block holds the magic, a
 * line with the count, a line with size and path for each file, and then the contents in the same
 * order. The paths are views into the block, which must outlive the archive.
 */
#include "engine/assets/archive.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/asset_error.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "ZIBBO-ARCHIVE ";

void require(bool condition) {
    if (!condition) throw AssetError("the asset archive", "it is damaged");
}

std::string_view take(std::string_view& rest, std::size_t count) {
    require(count <= rest.size());
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::string_view take_until(std::string_view& rest, char separator) {
    // Without a separator `find` gives `npos`, which exceeds any size, so `take` reports the
    // damage.
    const std::string_view taken = take(rest, rest.find(separator));
    rest.remove_prefix(1);
    return taken;
}

std::size_t to_number(std::string_view digits) {
    std::size_t number = 0;
    require(std::from_chars(digits.begin(), digits.end(), number).ec == std::errc{});
    return number;
}

}  // namespace

Archive::Archive(std::string_view block) {
    require(take(block, kMagic.size()) == kMagic);
    std::vector<std::size_t> sizes;
    for (std::size_t left = to_number(take_until(block, '\n')); left > 0; --left) {
        sizes.push_back(to_number(take_until(block, ' ')));
        files_.push_back({.path = take_until(block, '\n')});
    }
    // Must come before the sort, as the sizes match the files only in header order.
    for (std::size_t i = 0; i < files_.size(); ++i) files_[i].bytes = take(block, sizes[i]);
    std::ranges::sort(files_, {}, &File::path);
}

std::string_view Archive::read(std::string_view path) const {
    const std::span<const File> found = list(path);
    if (found.empty() || found.front().path != path)
        throw AssetError(path, "there is no such file");
    return found.front().bytes;
}

std::span<const Archive::File> Archive::list(std::string_view prefix) const {
    // Paths with a common prefix are neighbours in the sorted list, and an exact match comes
    // first, so `read` checks only the front.
    const auto first = std::ranges::lower_bound(files_, prefix, {}, &File::path);
    return {first, std::find_if(first, files_.end(), [prefix](const File& file) {
                return !file.path.starts_with(prefix);
            })};
}

}  // namespace engine
