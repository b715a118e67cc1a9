/*
 * Flattens the pages of the road file into one list in file order, so that a hole's index is its
 * level less one, and then lays the detour scales over it by level number.
 */
#include "screens/map/hole_table.h"

#include <nlohmann/json.hpp>

#include "app/constants.h"
#include "engine/assets/archive.h"
#include "engine/assets/asset_error.h"

namespace zibbo::map {
namespace {

using nlohmann::json;

constexpr std::string_view kAssetName = "map/holes.json";

Vec2 pair_in(const json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

}  // namespace

HoleTable::HoleTable(const engine::Archive& archive) {
    const json file = json::parse(archive.read(kAssetName));
    int page = 0;
    for (const json& road : file.at("pages")) {
        ++page;
        for (const json& centre : road) holes_.push_back({.centre = pair_in(centre), .page = page});
    }
    // Checked before the detours, which address holes by level and need the full list.
    if (std::ssize(holes_) != kLastLevel)
        throw engine::AssetError(kAssetName, "it does not hold one hole for each level");

    // Both ends count: a detour from 12 to 15 scales four holes.
    for (const json& detour : file.at("detours")) {
        const int last = detour.at("last");
        for (int level = detour.at("first"); level <= last; ++level)
            holes_.at(level - 1).scale = pair_in(detour.at("scale"));
    }
}

}  // namespace zibbo::map
