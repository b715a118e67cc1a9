/*
 * Gives each map page its moving scenery. The constructor builds the layer lists of all pages
 * once, from a position file and the loaded textures, and show_animations() then hands one page's
 * list to add_layer(), layer by layer. The lists hold pointers to the particle configurations
 * inside `assets`, so that object must outlive this node.
 */
#include "screens/map/scenery/scenery.h"

#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"

namespace zibbo::map {
namespace {

using nlohmann::json;

// Anchors are shares of a clip's size: the first puts its top-left corner at the place, the second
// the middle of its bottom edge.
constexpr Vec2 kTopLeft{0, 0};
constexpr Vec2 kFoot{0.5, 1};
// A gust goes three strides, so this one carries things 600 to the right and 300 down.
constexpr Vec2 kBreeze{200, 100};
constexpr float kWindLineRotation = 10;

/// The position lists of assets/map/scenery.json.
class PlaceLists {
public:
    explicit PlaceLists(const engine::Archive& archive)
        : file_(json::parse(archive.read("map/scenery.json"))) {}

    // A missing page, list or coordinate makes `at` throw, so a gap in the file shows up when the
    // scenery is built and not as an empty layer.
    Places operator()(int page, const char* name) const {
        Places places;
        for (const json& pair : file_.at("page" + std::to_string(page)).at(name))
            places.emplace_back(pair.at(0).get<float>(), pair.at(1).get<float>());
        return places;
    }

    /// For the lists that are measured from below the page's headroom, not from its top.
    Places lowered(int page, const char* name) const {
        Places places = (*this)(page, name);
        // A y of 50 in the file becomes 350 on the page.
        for (Vec2& place : places) place.y += kHeadroom;
        return places;
    }

private:
    json file_;
};

}  // namespace

Scenery::Scenery(Stage& stage, const Assets& assets) : Node(stage), sets_(read_sets(assets)) {
    touchable = false;
}

void Scenery::show_animations(int page) {
    // The old set has to go first, since its layers run until their node is removed.
    remove_children();
    Node& set = add();
    set.position = page_origin(page);
    // Pages count from 1 and the array from 0. The index is not checked, so `page` must lie
    // between 1 and `kPageCount`.
    for (const Layer& layer : sets_[page - 1]) add_layer(set, layer);
}

Scenery::Sets Scenery::read_sets(const Assets& assets) {
    const PlaceLists places(assets.archive);
    const MapAnimationSlots& art = assets.map_animations;
    const Particles& particles = assets.particles;
    const Places flags1 = places(1, "flags");
    const Places flags2 = places(2, "flags");
    const auto wind_lines = [&art](Vec2 stride) {
        return Gusts{.frames = {art.wind_lines}, .rotation = kWindLineRotation, .stride = stride};
    };

    Sets sets;
    const auto page = [&sets](int number) -> std::vector<Layer>& { return sets[number - 1]; };
    // The flags share one clip; random first frames and differing speeds keep them from waving in
    // step.
    page(1) = {
        RestartClips{places.lowered(1, "birds"), art.bird, 30, 0.05s},
        LoopingClip{flags1.at(0), art.flag1, 20, 24, kTopLeft},
        LoopingClip{flags1.at(1), art.flag1, 15, 24, kTopLeft},
        LoopingClip{flags1.at(2), art.flag1, 25, 24, kTopLeft},
        LoopingClip{flags1.at(3), art.flag1, 15, 24, kTopLeft},
        wind_lines(kBreeze),
        Gusts{.frames = art.leaf, .stride = kBreeze, .surging = true},
        SteadyEmitters{places.lowered(1, "flower_emitters"),
                       {&particles.flower1, assets.core.flower1}},
    };
    // Both flags play at 20 frames a second, so only the random start of the first, up to frame
    // 10, sets them apart.
    page(2) = {
        SteadyEmitters{places.lowered(2, "leaf_emitters"), {&particles.leaf1, art.particle_leaf1}},
        LoopingClip{flags2.at(0), art.flag2, 20, 10, kFoot},
        LoopingClip{flags2.at(1), art.flag2, 20, 0, kFoot},
        wind_lines(kBreeze),
    };
    page(3) = {
        SteadyEmitters{places(3, "rain_emitter"), {&particles.rain, art.rain_drop2}},
        RestartClips{places(3, "rain_splatters"), art.rain_splatter, 20, 0.2s},
    };
    page(4) = {
        SteadyEmitters{places(4, "snow_emitter"), {&particles.snow, art.snowflake}},
    };
    page(5) = {
        TurnTakingEmitters{places.lowered(5, "butterflies"),
                           {{&particles.butterfly, art.butterfly},
                            {&particles.butterfly_sparkles, art.butterfly_sparkles}},
                           0.25s,
                           1s},
    };
    page(6) = {
        SteadyEmitters{places.lowered(6, "tree_tops2"), {&particles.tree_top2, art.rain_drop2}},
        SteadyEmitters{places(6, "tree_tops"), {&particles.tree_top, art.butterfly_sparkles}},
    };
    // One flower opens every 0.2 s, so ten places would take about 2 s to fill.
    page(7) = {
        Blooms{places(7, "flowers"),
               {art.flower_leaf, art.flower_pink},
               {&particles.flower_puff, art.flower_pink},
               0.2s},
    };
    // The wind blows the opposite way here. A glint lasts 0.75 s and one starts every 0.25 s, so
    // about three can shine at once.
    page(8) = {
        TurnTakingEmitters{
            places(8, "tornadoes"), {{&particles.tornado, art.tornado, 0.5f}}, 0.25s, 1s},
        wind_lines(-kBreeze),
        Glints{places(8, "sun_glints"), art.sun_squint, 0.25s, 0.25s, 0.5s},
    };
    page(9) = {
        Glints{places(9, "sun_glints"), art.sun_squint, 0.05s, 0.2s, 0.4s},
        TurnTakingEmitters{
            places(9, "sparklers"), {{&particles.flower_sparkler, art.sun_squint}}, 0.1s, 0.3s},
    };
    return sets;
}

}  // namespace zibbo::map
