#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Files by path. Stored, it is the line `ZIBBO-ARCHIVE <count>`, a line `<size> <path>` for each
/// file in order of path, and then their bytes back to back.
class Archive {
public:
    /// Throws if `bytes` is not a whole archive.
    static Archive parse(std::string_view bytes);

    /// Both throw if a path is taken.
    void add(const std::string& path, std::string bytes);
    void add(Archive&& other);

    const std::map<std::string, std::string>& files() const { return files_; }
    std::string bytes() const;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace bake
