/*
 * Plays one of three clips, walking towards the viewer, walking away or waving, while a single
 * timeline moves the node along the holes. Either public call sets the position and ends in the
 * wave; one of them must follow construction, which hides none of the clips. The callback may run
 * before `run_zibbo` returns, when there is no way to walk.
 */
#include "screens/map/companion.h"

#include "engine/display/clip.h"

namespace zibbo::map {
namespace {

constexpr float kScale = 0.5f;
constexpr float kSquashedScale = 0.4f;
constexpr Vec2 kBesideHole{65, 0};
constexpr float kJumpHeight = 100;
constexpr int kHolesWalked = 3;

// The first test must stay first, as the table has no hole below 1. Level 4 is thus the earliest
// with a walk, from hole 1.
bool has_way_to_walk(const HoleTable& holes, int level) {
    const int start = level - kHolesWalked;
    return start >= 1 && holes[start].page == holes[level].page &&
           zibbos_freed_at(start) == zibbos_freed_at(level);
}

// The node shrinks about its centre, which would lift the feet, so it also sinks by 5 while
// squashed.
void squash(Timeline& timeline, float ground) {
    timeline.to({.y = ground + 5, .scale_y = kSquashedScale}, 0.1s, ease::sine_out)
        .to({.y = ground - 5, .scale_y = kScale}, 0.1s, ease::sine_in);
}

}  // namespace

Companion::Companion(Stage& stage, const Assets& assets, int zibbo)
    : Node(stage),
      forward_(add<Clip>(assets.zibbo_walk.walk_forward[zibbo - 1], 30)),
      away_(add<Clip>(assets.zibbo_walk.walk_away[zibbo - 1], 30)),
      wave_(add<Clip>(assets.map.wave[zibbo - 1], 15)) {
    centre_pivot().set({.scale = kScale});
}

void Companion::stand_beside(const Hole& hole) {
    position = hole.centre + kBesideHole;
    wave();
}

void Companion::run_zibbo(const HoleTable& holes, int level, Action arrived) {
    if (has_way_to_walk(holes, level)) return walk(holes, level, std::move(arrived));
    stand_beside(holes[level]);
    arrived();
}

// For level 30 it starts on hole 27, walks to 28 and 29 in 0.5s each, then squashes, leaps and
// lands beside 30, in about 1.9s altogether.
void Companion::walk(const HoleTable& holes, int level, Action arrived) {
    const int start = level - kHolesWalked;
    position = holes[start].centre;
    face(position, holes[start + 1].centre);
    wave_.visible = false;
    // Both clips run throughout, so that a turn has only to swap which is visible.
    forward_.play();
    away_.play();

    Timeline way = timeline();
    way.wait(0.01s);
    for (int next = start + 1; next < level; ++next) {
        way.to({.position = holes[next].centre}, 0.5s, ease::linear)
            .call([this, onward = holes[next + 1].centre] { face(position, onward); });
    }
    way.call([this] { stop_walking(); });

    const Vec2 landing = holes[level].centre + kBesideHole;
    squash(way, holes[level - 1].centre.y);
    // Y grows downwards, so this rises to a point 100 above the landing place, and the second move
    // drops straight down.
    way.to({.position = landing - Vec2{0, kJumpHeight}}, 0.35s, ease::sine_out)
        .to({.position = landing}, 0.15s, ease::sine_in);
    squash(way, landing.y);
    way.call([this] { wave(); }).call(std::move(arrived));
}

void Companion::face(Vec2 from, Vec2 to) {
    away_.visible = to.y < from.y;
    forward_.visible = !away_.visible;
    // As drawn, it heads left when walking away and right when walking forward.
    const bool leftwards = to.x < from.x;
    // Mirrored when the wanted side is not the drawn one: walking away to the right, or forward to
    // the left. Only x changes, which leaves the squash its own y scale.
    scale.x = leftwards == away_.visible ? kScale : -kScale;
}

void Companion::stop_walking() {
    forward_.stop();
    away_.stop();
}

void Companion::wave() {
    forward_.visible = away_.visible = false;
    wave_.visible = true;
    wave_.play();
}

}  // namespace zibbo::map
