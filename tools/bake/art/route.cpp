/*
 * Replaces each `bake:through` attribute with a path drawn through points from a JSON file. The
 * points are first flattened into one list, then each pair of neighbours is joined by a cubic
 * curve. Both curves that meet at a point take their direction from `heading_at`, which is what
 * keeps the join smooth.
 */
#include "bake/art/route.h"

#include <algorithm>
#include <complex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/support/error.h"
#include "bake/support/xml.h"

namespace bake {
namespace {

using Json = nlohmann::json;
using Point = std::complex<double>;

void gather_points(const Json& list, std::vector<Point>& points) {
    if (!list.is_array()) throw Error(fmt::format("{} is not a list of points", list.dump()));
    // Two numbers make a point and end the descent. A list such as `[1, 2, 3]` is entered instead,
    // and fails at the 1, which is not a list.
    if (list.size() == 2 && list[0].is_number() && list[1].is_number()) {
        points.emplace_back(list[0].get<double>(), list[1].get<double>());
        return;
    }
    for (const Json& entry : list) gather_points(entry, points);
}

std::vector<Point> read_points(const Path& file, const std::string& pointer) {
    std::vector<Point> points;
    try {
        gather_points(Json::parse(read_file(file)).at(Json::json_pointer(pointer)), points);
    } catch (const Json::exception& error) {
        // Covers text that does not parse as well as a pointer that leads nowhere.
        throw Error(error.what());
    }
    // `curve_through` takes the front point unchecked and draws nothing without a second one.
    if (points.size() < 2) throw Error("a route needs two points");
    return points;
}

// A zero vector stays zero, as dividing by its length would give NaN. Repeated points and the two
// ends of a route lead here.
Point unit(Point vector) {
    return vector == Point() ? vector : vector / std::abs(vector);
}

/// Halfway between the ways in and out, however long they are, so a long leg beside a short one
/// makes no loop.
Point heading_at(const std::vector<Point>& points, std::size_t index) {
    // At an end the point stands in for its missing neighbour, so that side adds nothing and the
    // only leg sets the heading.
    const Point before = points[index == 0 ? 0 : index - 1];
    const Point after = points[std::min(index + 1, points.size() - 1)];
    return unit(unit(points[index] - before) + unit(after - points[index]));
}

std::string written(Point point) {
    return fmt::format("{:.1f} {:.1f}", point.real(), point.imag());
}

std::string curve_through(const std::vector<Point>& points) {
    std::string path = "M" + written(points.front());
    for (std::size_t to = 1; to < points.size(); ++to) {
        const std::size_t from = to - 1;
        // With handles a third of the leg long, a lone leg from 0,0 to 9,0 becomes `M0.0 0.0C3.0
        // 0.0 6.0 0.0 9.0 0.0`, a straight line at even speed.
        const double handle = std::abs(points[to] - points[from]) / 3;
        path +=
            fmt::format("C{} {} {}", written(points[from] + handle * heading_at(points, from)),
                        written(points[to] - handle * heading_at(points, to)), written(points[to]));
    }
    return path;
}

}  // namespace

void trace_routes(pugi::xml_node root, const Path& folder) {
    walk(root, [&folder](pugi::xml_node node) {
        const pugi::xml_attribute through = node.attribute("bake:through");
        if (!through) return;
        const std::string address = through.value();
        const auto hash = address.find('#');
        const Path file = folder / address.substr(0, hash);
        const std::string pointer = hash == address.npos ? "" : address.substr(hash + 1);
        const auto points = blaming(address, [&] { return read_points(file, pointer); });
        attribute_of(node, "d") = curve_through(points).c_str();
        node.remove_attribute(through);
    });
}

}  // namespace bake
