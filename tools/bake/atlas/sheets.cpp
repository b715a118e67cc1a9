/*
 * Bakes sheets of drawings into WebP and XML files, with a cache at two levels: the pixels of each
 * drawing and the finished archive of each sheet. Keys come first, since both levels look them up;
 * then missing pixels are rendered, and last the sheets are packed. Each stage runs in parallel
 * and ends before the next begins. Drawings are known by their address throughout, so the caller's
 * sheets must not change or move during the run.
 */
#include "bake/atlas/sheets.h"

#include <map>

#include <fmt/format.h>

#include "bake/art/render.h"
#include "bake/atlas/atlas.h"
#include "bake/support/error.h"
#include "bake/support/parallel.h"

namespace bake {
namespace {

// Parts of the cache keys: raise one when the same input comes to give other bytes.
constexpr std::string_view kPixelsRevision = "pixels 1";
constexpr std::string_view kSheetRevision = "sheet 2";

// The game decodes atlases side by side, so the large lossy sheets load sooner in several parts.
constexpr int kLossyPageSide = 1536;

class SheetBaker {
public:
    SheetBaker(const std::vector<Sheet>& sheets, const Cache& cache)
        : sheets_(sheets), cache_(cache) {}

    Archive run() && {
        find_keys();
        render_missing();
        std::vector<Archive> baked(sheets_.size());
        in_parallel(sheets_.size(), [&](std::size_t index) {
            const Sheet& sheet = sheets_[index];
            // Each task writes only its own slot, which needs no lock. Joining the slots
            // afterwards keeps the order of the sheets, whichever task finishes first.
            baked[index] =
                Archive::parse(cache_.remember(key_of(sheet), [&] { return pack(sheet).bytes(); }));
        });
        Archive all;
        for (Archive& files : baked) all.add(std::move(files));
        return all;
    }

private:
    void find_keys() {
        std::vector<const Drawing*> drawings;
        for (const Sheet& sheet : sheets_) {
            for (const Drawing& drawing : sheet.drawings) {
                drawings.push_back(&drawing);
                // Creates the entry now, so that the parallel tasks below only assign to existing
                // strings and do not alter the map's structure.
                keys_[&drawing];
            }
        }
        in_parallel(drawings.size(), [&](std::size_t index) {
            const Drawing* drawing = drawings[index];
            keys_.at(drawing) =
                digest(fmt::format("{} {} {}", kPixelsRevision, drawing->density, drawing->svg));
        });
    }

    // A drawing enters by the key of its pixels, so a change to its SVG or density also changes
    // the key of its sheet. The order of the drawings counts as well.
    std::string key_of(const Sheet& sheet) const {
        std::string contents =
            fmt::format("{} {}/{} {} {} {}\n", kSheetRevision, sheet.group, sheet.name, sheet.alone,
                        sheet.on_demand, static_cast<int>(sheet.encoding));
        for (const Drawing& drawing : sheet.drawings) {
            contents += fmt::format("{} {}\n", drawing.name, keys_.at(&drawing));
        }
        return digest(contents);
    }

    /// Done ahead of packing, and across all sheets, so that one large sheet keeps every core busy.
    void render_missing() const {
        // Sorted by key, so that drawings with the same key are rendered once rather than by two
        // tasks at a time.
        std::map<std::string, const Drawing*> missing;
        for (const auto& [drawing, key] : keys_) {
            if (!cache_.holds(key)) missing.emplace(key, drawing);
        }
        const std::vector queue(missing.begin(), missing.end());
        // The returned bytes are dropped; the call is made to fill the cache, from which `pack`
        // takes them.
        in_parallel(queue.size(), [&](std::size_t index) { pixels_of(*queue[index].second); });
    }

    // `Encoding::quick` is lossless, so the pixels that `pack` decodes are the ones that were
    // rendered.
    std::string pixels_of(const Drawing& drawing) const {
        return cache_.remember(keys_.at(&drawing), [&drawing] {
            return encode_webp(render(drawing, drawing.density), Encoding::quick);
        });
    }

    // Runs only when the cache does not supply the sheet's archive. The cutouts are all in place
    // before the atlases are built, because atlas entries point at them.
    Archive pack(const Sheet& sheet) const {
        std::vector<Cutout> cutouts;
        cutouts.reserve(sheet.drawings.size());
        for (const Drawing& drawing : sheet.drawings) {
            const Image image = decode_webp(pixels_of(drawing));
            cutouts.push_back(blaming(drawing.source, [&] {
                return cut_out(drawing.name, drawing.density, image, drawing.trimmed);
            }));
        }

        Archive files;
        int index = 0;
        // Splitting gives several numbered atlases, which a sheet that stands alone has no names
        // for.
        const bool in_parts = sheet.encoding == Encoding::lossy && !sheet.alone;
        for (const Atlas& atlas :
             build_atlases(cutouts, in_parts ? kLossyPageSide : kLargestPage)) {
            // A sheet `a` gives `a0`, `a1` and so on, but just `a` if it stands alone. The XML
            // names its texture without the group, as both files lie in the same folder.
            const std::string name = sheet.name + (sheet.alone ? "" : std::to_string(index++));
            const std::string path = sheet.group + '/' + name;
            files.add(path + ".webp", encode_webp(atlas.image, sheet.encoding));
            files.add(path + ".xml", atlas.to_xml(name + ".webp", sheet.on_demand));
        }
        return files;
    }

    const std::vector<Sheet>& sheets_;
    const Cache& cache_;
    // Filled by `find_keys` and only read after that, which lets the tasks share it without a
    // lock.
    std::map<const Drawing*, std::string> keys_;
};

}  // namespace

Archive bake_sheets(const std::vector<Sheet>& sheets, const Cache& cache) {
    return SheetBaker(sheets, cache).run();
}

}  // namespace bake
