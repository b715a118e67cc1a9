/*
 * Builds the archive from the assets folder and writes it if it differs from what is there. Plain
 * data files are copied after a syntax check, then pictures and sounds are baked through one
 * shared cache. The result is compared byte for byte with the old archive, and a new one is summed
 * up in a table by top folder.
 */
#include "bake/bake.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/atlas/webp.h"
#include "bake/audio/sounds.h"
#include "bake/pictures.h"
#include "bake/support/error.h"
#include "bake/support/xml.h"

namespace bake {
namespace {

constexpr std::string_view kArt = "art";
constexpr std::string_view kAudio = "audio";

// Parses only to find faults and drops the result: the text goes into the archive as it was
// written. Files that are neither XML nor JSON pass unread.
void check_syntax(const Path& file, const std::string& text) {
    if (file.extension() == ".xml") blaming(file, [&] { parse_xml(text); });
    if (file.extension() != ".json") return;
    try {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw Error(file, error.what());
    }
}

/// What lies directly in the assets folder describes or builds the rest, and is not game data.
Archive copy_data(const Path& assets) {
    Archive archive;
    for (const Path& file : files_below(assets)) {
        const Path path = file.lexically_relative(assets);
        const Path folder = *path.begin();
        // For a file directly in the assets folder the first part is the whole path, so the two
        // are equal and it is skipped. From "levels/one.json" the first part is "levels".
        if (folder == path || folder == kArt || folder == kAudio) continue;
        if (path.filename() == "README.md") continue;
        std::string text = read_file(file);
        check_syntax(file, text);
        archive.add(path, std::move(text));
    }
    return archive;
}

std::string table_of_costs(const Archive& archive) {
    constexpr double kMillion = 1e6;
    struct Cost {
        double pixels = 0;
        double bytes = 0;
    };
    // Sorted by name, which is also the order of the table's rows.
    std::map<std::string, Cost> folders;
    Cost total;
    for (const auto& [path, bytes] : archive.files()) {
        // A file counts twice, for its top folder and for the total.
        for (Cost* cost : {&folders[path.substr(0, path.find('/'))], &total}) {
            cost->pixels += path.ends_with(".webp") ? pixel_count(bytes) : 0;
            cost->bytes += static_cast<double>(bytes.size());
        }
    }
    const auto line = [](std::string_view name, const Cost& cost) {
        return fmt::format("{:<16}{:6.2f} Mpx {:6.2f} MB\n", name, cost.pixels / kMillion,
                           cost.bytes / kMillion);
    };
    std::string table;
    for (const auto& [name, cost] : folders) table += line(name, cost);
    return table + line("in all", total);
}

}  // namespace

std::string bake_archive(const Job& job) {
    const Cache cache(job.cache);
    Archive archive = copy_data(job.assets);
    archive.add(bake_pictures(job.assets / kArt, cache));
    archive.add(bake_sounds(job.assets / kAudio, cache));

    const std::string bytes = archive.bytes();
    // Nothing has been written to `out` so far, so an Error from the baking leaves it alone. When
    // the bytes agree it also keeps its modification time.
    if (std::filesystem::exists(job.out) && read_file(job.out) == bytes) return {};
    write_file(job.out, bytes);
    return table_of_costs(archive);
}

}  // namespace bake
