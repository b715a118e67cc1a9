/*
 * Packs files into one run of bytes and unpacks them again. Parsing treats the input as a view
 * that shrinks from the front: each helper cuts off what it returns, so the order of the calls is
 * the order of the format. Contents can only be cut once the whole index is read, since the sizes
 * stand there.
 */
#include "bake/support/archive.h"

#include <vector>

#include <fmt/format.h>

#include "bake/support/error.h"
#include "bake/support/text.h"

namespace bake {
namespace {

constexpr std::string_view kSignature = "ZIBBO-ARCHIVE";

std::string_view take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) throw Error("the archive is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::string_view take_until(std::string_view& bytes, char end) {
    // Without `end`, `find` gives `npos`, which is more than any size, so `take` throws.
    const std::string_view taken = take(bytes, bytes.find(end));
    bytes.remove_prefix(1);
    return taken;
}

std::size_t take_number(std::string_view& bytes, char end) {
    return static_cast<std::size_t>(to_number(take_until(bytes, end)));
}

}  // namespace

Archive Archive::parse(std::string_view bytes) {
    if (take_until(bytes, ' ') != kSignature) throw Error("this is not an archive");
    std::vector<std::pair<std::size_t, std::string>> index(take_number(bytes, '\n'));
    for (auto& [size, path] : index) {
        size = take_number(bytes, ' ');
        path = take_until(bytes, '\n');
    }
    Archive archive;
    // With an index of `3 a` and `2 b`, the bytes `xyzuv` become `xyz` for a and `uv` for b.
    for (const auto& [size, path] : index) archive.add(path, std::string(take(bytes, size)));
    return archive;
}

void Archive::add(const std::string& path, std::string bytes) {
    if (files_.contains(path)) throw Error(fmt::format("two sources would both be {}", path));
    files_[path] = std::move(bytes);
}

void Archive::add(Archive&& other) {
    for (auto& [path, bytes] : other.files_) add(path, std::move(bytes));
}

std::string Archive::bytes() const {
    std::string stored = fmt::format("{} {}\n", kSignature, files_.size());
    for (const auto& [path, bytes] : files_) stored += fmt::format("{} {}\n", bytes.size(), path);
    // Both loops walk the same sorted map, which keeps contents in step with their index lines.
    for (const auto& [path, bytes] : files_) stored += bytes;
    return stored;
}

}  // namespace bake
