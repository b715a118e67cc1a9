/*
 * Draws SVG files on one labelled sheet and writes it as a PNG. Files become drawings, drawings
 * become tiles, and the tiles are rendered in parallel, laid out in rows and painted. Rendering
 * has to come before the layout, which works from the finished image sizes. An Error in one file
 * is noted and the work goes on, so the sheet shows what could be drawn and the caller gets the
 * list of faults.
 */
#include "bake/preview.h"

#include <algorithm>
#include <cmath>

#include "bake/art/canvas.h"
#include "bake/art/drawing.h"
#include "bake/art/render.h"
#include "bake/support/error.h"
#include "bake/support/parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int kGap = 12;
constexpr int kLabelHeight = 22;
constexpr double kLabelSize = 16;
// A rough width in pixels for one letter of a label, used to keep tiles apart.
constexpr double kLetterWidth = 7.6;

struct Tile {
    Drawing drawing;
    std::string label;
    // Empty until the tile is rendered; the position stays 0 until the layout.
    Image image;
    int x = 0;
    int y = 0;

    int width() const {
        // A long label widens its tile: ten letters under a picture 60 pixels wide make it 76.
        return std::max(image.width, static_cast<int>(kLetterWidth * label.size()));
    }
};

/// The library of the nearest asset tree around `source`, or else around the working folder.
Path find_library(const Path& source) {
    for (Path folder : {fs::absolute(source), fs::current_path()}) {
        // Climbs one folder at a time and stops at the root. For "/game/assets/art/forest/oak.svg"
        // the search ends at "/game/assets", which holds "art/library".
        for (; folder.has_relative_path(); folder = folder.parent_path()) {
            for (const char* place : {"art/library", "assets/art/library"}) {
                if (fs::is_directory(folder / place)) return folder / place;
            }
        }
    }
    throw Error(source, "no art/library lies around it or around the working folder");
}

std::vector<Path> list_files(const std::vector<Path>& sources) {
    std::vector<Path> files;
    for (const Path& source : sources) {
        if (!fs::is_directory(source)) files.push_back(source);
        for (const Path& file : files_below(source, ".svg")) {
            // Pieces lying directly in a library folder are left out of a listing, but one that is
            // named as a source itself is shown.
            if (file.parent_path().filename() != "library") files.push_back(file);
        }
    }
    return files;
}

void add_tiles(const std::vector<Drawing>& drawings, int most_frames, std::vector<Tile>& tiles) {
    for (auto first = drawings.begin(); first != drawings.end();) {
        // The frames of a clip must stand side by side, because `first` moves on by this count.
        const auto count =
            first->clip.empty() ? 1 : std::ranges::count(drawings, first->clip, &Drawing::clip);
        const auto shown = most_frames > 0 ? std::min<long>(count, most_frames) : count;
        for (long index = 0; index < shown; ++index) {
            // Spreads the chosen frames over the clip: 4 out of 10 are frames 0, 2, 5 and 7.
            const Drawing& drawing = first[index * count / shown];
            // The first tile has the full name, later ones just what follows the clip's name:
            // "run1", then "2".
            tiles.push_back({drawing, drawing.name.substr(index == 0 ? 0 : drawing.clip.size())});
        }
        first += count;
    }
}

double scale_of(const Drawing& drawing, const Preview& preview) {
    if (preview.fit == 0) return preview.zoom;
    // Only ever shrinks: with a fit of 100 and a zoom of 1, a drawing of 400 by 200 gets 0.25.
    return std::min(preview.zoom, preview.fit / std::max(drawing.width, drawing.height));
}

/// Places the tiles in rows and returns a blank sheet that holds them. A whole clip has its own
/// rows.
Image lay_out(std::vector<Tile>& tiles, const Preview& preview) {
    int x = kGap;
    int y = kGap;
    int right = 0;
    int bottom = 0;
    // Points into a tile's own drawing, which stays put because the layout adds and removes no
    // tiles.
    std::string_view clip;
    for (Tile& tile : tiles) {
        const bool other_clip = preview.frames == 0 && tile.drawing.clip != clip;
        // The first tile of a row is exempt, so one wider than the sheet still gets a place and
        // leaves no empty row above it. Clips break rows only when their frames are not thinned
        // out.
        if (x > kGap && (other_clip || x + tile.width() > kGap + preview.width)) {
            x = kGap;
            // `bottom` already includes the label and the gap of the tallest tile so far.
            y = bottom;
        }
        clip = tile.drawing.clip;
        tile.x = x;
        tile.y = y;
        x += tile.width() + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + tile.image.height + kLabelHeight + kGap);
    }
    return Image::transparent(right, bottom);
}

void draw_tile(cairo_t* canvas, Tile& tile) {
    set_colour(canvas, "gray", 0.35);
    cairo_set_line_width(canvas, 1);
    // Half a pixel out, a line one pixel wide covers exactly the pixels around the picture and
    // none of its own.
    cairo_rectangle(canvas, tile.x - 0.5, tile.y - 0.5, tile.image.width + 1,
                    tile.image.height + 1);
    cairo_stroke(canvas);

    cairo_set_source_surface(canvas, surface_of(tile.image).get(), tile.x, tile.y);
    cairo_paint(canvas);

    const TextLayout label = text_layout(canvas, "Dosis Bold", kLabelSize);
    pango_layout_set_text(label.get(), tile.label.c_str(), -1);
    cairo_move_to(canvas, tile.x, tile.y + tile.image.height + 1);
    // Taken as a path, so that the letters can be outlined in black and then filled with white,
    // which keeps them legible on light and dark grounds.
    pango_cairo_layout_path(canvas, label.get());
    set_colour(canvas, "black", 0.7);
    cairo_set_line_width(canvas, 3);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill; a plain stroke would clear it.
    cairo_stroke_preserve(canvas);
    set_colour(canvas, "white");
    cairo_fill(canvas);
}

void write_sheet(std::vector<Tile>& tiles, const Preview& preview) {
    Image sheet = lay_out(tiles, preview);
    // Draws into the pixels of `sheet`, which is declared first and so outlives the canvas.
    const Canvas canvas = canvas_on(sheet);
    set_colour(canvas.get(), preview.ground);
    cairo_paint(canvas.get());
    for (Tile& tile : tiles) draw_tile(canvas.get(), tile);
    const auto status =
        cairo_surface_write_to_png(cairo_get_target(canvas.get()), preview.out.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw Error(preview.out, cairo_status_to_string(status));
}

}  // namespace

std::vector<std::string> write_preview(const Preview& preview) {
    // The first source decides the library for the rest, so there must be at least one.
    const Library library(find_library(preview.sources.front()));
    std::vector<std::string> faults = library.faults();
    const auto noting_faults = [&faults](const auto& work) {
        try {
            work();
        } catch (const Error& error) {
            faults.emplace_back(error.what());
        }
    };

    std::vector<Tile> tiles;
    for (const Path& file : list_files(preview.sources)) {
        noting_faults([&] { add_tiles(read_drawings(file, library), preview.frames, tiles); });
    }
    noting_faults([&] {
        in_parallel(tiles.size(), [&](std::size_t index) {
            // No tiles are added or removed while the threads run, so this reference stays good.
            Tile& tile = tiles[index];
            tile.image = render(tile.drawing, scale_of(tile.drawing, preview));
        });
    });
    // Drops the tiles that have no picture, such as those whose rendering failed, before they can
    // take up room in the layout.
    std::erase_if(tiles, [](const Tile& tile) { return tile.image.pixels.empty(); });
    noting_faults([&] {
        if (tiles.empty()) throw Error("there is nothing to show");
        write_sheet(tiles, preview);
    });
    return faults;
}

}  // namespace bake
