/*
 * Collects the drawings and fonts below the art folder, sorts them onto sheets and has those baked
 * into an archive. SVG files are read in parallel, but placed one after another in the order of
 * the file list, so the threads have no say in the order of the sheets. Fonts follow, and their
 * pictures obey the same rule about names. The sheets are baked last, once they hold everything.
 */
#include "bake/pictures.h"

#include <fmt/format.h>

#include "bake/art/font.h"
#include "bake/atlas/sheets.h"
#include "bake/support/error.h"
#include "bake/support/parallel.h"
#include "bake/support/text.h"

namespace bake {
namespace {

constexpr std::string_view kLibrary = "library";
// The marks are files whose mere presence counts, in the drawing's sheet folder, or in the group's
// folder for a backdrop.
constexpr std::string_view kLossyMark = "LOSSY";
constexpr std::string_view kOnDemandMark = "ON_DEMAND";

/// Sorts drawings onto their sheets, and sees that a name means one picture within a group.
class Sheets {
public:
    explicit Sheets(Path art) : art_(std::move(art)) {}

    /// With no `folder`, the drawing is a backdrop.
    void add(const std::string& group, const std::string& folder, Drawing drawing) {
        // Does not replace an earlier entry, so on a clash `holder` still has the first source for
        // the message. Two groups may each have a "star".
        const auto [holder, added] = sources_.try_emplace({group, drawing.name}, drawing.source);
        if (!added) {
            throw Error(drawing.source, fmt::format("the name '{}' is already taken by {}",
                                                    drawing.name, holder->second.string()));
        }
        // The sheet is looked up first, since that reads the name and clip which the move then
        // takes away.
        find_or_add(sheet_for(group, folder, drawing)).drawings.push_back(std::move(drawing));
    }

    const std::vector<Sheet>& all() const { return sheets_; }

private:
    Sheet sheet_for(const std::string& group, const std::string& folder,
                    const Drawing& drawing) const {
        const auto marked = [&](std::string_view mark) {
            return std::filesystem::exists(art_ / group / folder / mark);
        };
        const bool on_demand = marked(kOnDemandMark);
        if (folder.empty() || on_demand) {
            // The frames of a clip share a sheet named after the clip; a drawing without one gets
            // a sheet under its own name.
            const std::string& name = drawing.clip.empty() ? drawing.name : drawing.clip;
            return {group, name, true, Encoding::lossy, on_demand};
        }
        return {group, folder, false, marked(kLossyMark) ? Encoding::lossy : Encoding::lossless};
    }

    Sheet& find_or_add(Sheet wanted) {
        for (Sheet& sheet : sheets_) {
            if (sheet.group == wanted.group && sheet.name == wanted.name &&
                sheet.alone == wanted.alone)
                return sheet;
        }
        // The reference holds only until the next sheet is added, as the vector may move.
        return sheets_.emplace_back(std::move(wanted));
    }

    Path art_;
    std::vector<Sheet> sheets_;
    std::map<std::pair<std::string, std::string>, Path> sources_;
};

std::vector<std::string> folders_between(const Path& art, const Path& source) {
    // "art/forest/trees/oak.svg" gives "forest" and "trees"; a file directly in `art` gives
    // nothing.
    return split(source.lexically_relative(art).parent_path().string(), "/");
}

void add_drawings(const Path& art, Sheets& sheets) {
    const Library library(art / kLibrary);
    if (!library.faults().empty())
        throw Error(fmt::format("{}", fmt::join(library.faults(), "\n")));

    const std::vector<Path> sources = files_below(art, ".svg");
    std::vector<std::vector<Drawing>> drawings(sources.size());
    in_parallel(sources.size(), [&](std::size_t index) {
        const auto folders = folders_between(art, sources[index]);
        if (folders.empty()) throw Error(sources[index], "a picture belongs in a group's folder");
        // Library files leave their slot empty, so the indexes of sources and drawings still
        // agree.
        if (folders.front() != kLibrary) drawings[index] = read_drawings(sources[index], library);
    });
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const auto folders = folders_between(art, sources[index]);
        for (Drawing& drawing : drawings[index]) {
            // Only the first two folders count: a picture in "forest/trees/old" goes on the
            // "trees" sheet of "forest".
            sheets.add(folders[0], folders.size() > 1 ? folders[1] : "", std::move(drawing));
        }
    }
}

}  // namespace

Archive bake_pictures(const Path& art, const Cache& cache) {
    Archive archive;
    Sheets sheets(art);
    add_drawings(art, sheets);
    for (const Path& source : files_below(art, ".font")) {
        const Font font = read_font(source, cache);
        // A font is read once and may go to several sheets; its metrics are stored under the group
        // of each copy.
        for (const Font::Copy& copy : font.copies) {
            sheets.add(copy.group, copy.sheet, copy.drawing);
            archive.add(fmt::format("{}/{}.font.xml", copy.group, font.name), font.metrics);
        }
    }
    archive.add(bake_sheets(sheets.all(), cache));
    return archive;
}

}  // namespace bake
