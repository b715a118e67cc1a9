/*
 * Expands one SVG source into finished drawings. For each member of its family it copies the
 * document, fills in the row's values, takes out the clip and poses, and resolves references; then
 * it poses a new copy for each frame and stores that as text. Which posed parts were found is
 * gathered over the whole run and judged at the end.
 */
#include "bake/art/drawing.h"

#include <map>

#include <fmt/format.h>

#include "bake/art/family.h"
#include "bake/art/pose.h"
#include "bake/art/references.h"
#include "bake/support/error.h"
#include "bake/support/xml.h"

namespace bake {
namespace {

constexpr int kMostFrames = 1000;  // Frame numbers have three digits.

bool is_direction(pugi::xml_node node) {
    return std::string_view(node.name()).starts_with("bake:");
}

/// Takes the root's clip and poses out of the picture.
pugi::xml_document take_directions(pugi::xml_node root) {
    pugi::xml_document directions;
    // The search starts afresh after each removal, as a removed node cannot be used to reach its
    // sibling. The copy has to come before the removal, which destroys the child and the name that
    // is being viewed.
    while (const pugi::xml_node child = root.find_child(is_direction)) {
        const std::string_view name = child.name();
        if (name == "bake:pose" || (name == "bake:clip" && !directions.child("bake:clip"))) {
            directions.append_copy(child);
        } else {
            throw Error(fmt::format("<{}> is out of place", name));
        }
        root.remove_child(child);
    }
    // Only direct children were taken out above, so whatever is still found lies deeper and would
    // otherwise end up in the picture.
    if (root.find_node(is_direction)) throw Error("a bake: element is not a child of the root");
    return directions;
}

// A picture without a clip counts as one frame, so still pictures take the same path as clips. A
// fraction is cut off: 12.9 gives 12 frames.
int frame_count(pugi::xml_node clip) {
    if (!clip) return 1;
    const double frames = required_number(clip, "frames");
    if (frames < 1 || frames > kMostFrames) {
        throw Error(fmt::format("a clip has 1 to {} frames", kMostFrames));
    }
    return static_cast<int>(frames);
}

Drawing measure(pugi::xml_node root) {
    const char* const density = "bake:density";
    Drawing drawing{.width = required_number(root, "width"),
                    .height = required_number(root, "height"),
                    .density = root.attribute(density) ? required_number(root, density) : 1};
    if (drawing.width <= 0 || drawing.height <= 0 || drawing.density <= 0) {
        throw Error("width, height and density must be above 0");
    }
    return drawing;
}

/// Turns one source into its drawings.
class Expansion {
public:
    Expansion(const Path& source, const Library& library)
        : source_(source), library_(library), document_(parse_xml(read_file(source))) {}

    // Callable only on a temporary, because it moves the drawings out and leaves the object spent.
    std::vector<Drawing> run() && {
        for (const Member& member :
             members_of(document_.document_element(), source_.stem(), library_)) {
            add_member(member);
        }
        // Members differ in their features, so a part need only exist in one of them.
        for (const auto& [part, found] : parts_) {
            if (!found) throw Error(fmt::format("there is no part '{}' to pose", part));
        }
        return std::move(drawings_);
    }

private:
    void add_member(const Member& member) {
        pugi::xml_document at_rest;
        pugi::xml_node root = at_rest.append_copy(document_.document_element());
        while (root.child("bake:each")) root.remove_child("bake:each");
        // Filling in comes before the directions are taken out, so that poses and clip can use the
        // row's values too. The bake:each elements must be gone by then, or take_directions would
        // reject them.
        fill_in(root, member.row);
        const pugi::xml_document directions = take_directions(root);
        resolve_references(root, library_, member.row);

        const pugi::xml_node clip = directions.child("bake:clip");
        const int frames = frame_count(clip);
        for (int frame = 0; frame < frames; ++frame) {
            // Each frame starts from the picture at rest, as poses add to what is there and would
            // otherwise pile up from frame to frame.
            pugi::xml_document posed;
            posed.append_copy(root);
            apply_poses(directions, posed, frame, frames);
            // The clip's poses come second, so on a part that both move the clip's transform is
            // the outer one. Without a clip the node is empty and nothing happens.
            apply_poses(clip, posed, frame, frames);

            Drawing& drawing = drawings_.emplace_back(measure(root));
            // Frame 7 of a member named walk becomes walk_007, which keeps the frames in order
            // when sorted by name.
            drawing.name = clip ? fmt::format("{}_{:03}", member.name, frame) : member.name;
            drawing.clip = clip ? member.name : "";
            drawing.source = source_;
            drawing.svg = to_text(posed);
        }
    }

    void apply_poses(pugi::xml_node holder, pugi::xml_node picture, int frame, int frames) {
        // An id can occur more than once, and a pose then applies to each element that has it. The
        // keys view the picture's own id values, which posing must leave alone.
        std::multimap<std::string_view, pugi::xml_node> elements;
        walk(picture, [&elements](pugi::xml_node node) {
            if (const auto id = node.attribute("id")) elements.emplace(id.value(), node);
        });
        for (const pugi::xml_node pose : holder.children("bake:pose")) {
            const std::string id = required_text(pose, "part");
            const auto parts = elements.equal_range(id);
            // The entry is made even when no element matches, and once true it stays true. A hat
            // that one member has and another lacks therefore passes, while a misspelt part stays
            // false and is reported by run.
            parts_[id] |= parts.first != parts.second;
            for (auto part = parts.first; part != parts.second; ++part) {
                blaming("pose of " + id, [&] { apply_pose(pose, part->second, frame, frames); });
            }
        }
    }

    // Both are references, so the source and library have to outlive the expansion.
    const Path& source_;
    const Library& library_;
    pugi::xml_document document_;
    std::map<std::string, bool> parts_;
    std::vector<Drawing> drawings_;
};

}  // namespace

std::vector<Drawing> read_drawings(const Path& source, const Library& library) {
    return blaming(source, [&] { return Expansion(source, library).run(); });
}

}  // namespace bake
