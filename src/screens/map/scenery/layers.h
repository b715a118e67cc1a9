#pragma once

#include <variant>
#include <vector>

#include "app/basics.h"
#include "engine/particles/particle_config.h"

/// The mechanisms that scenery is made of. Positions are measured from the page's top-left corner.
namespace zibbo::map {

using Places = std::vector<Vec2>;

/// What an emitter gives off. The configuration must outlive the scenery.
struct Spray {
    const engine::ParticleConfig* config;
    Texture texture;
    float alpha = 1;
};

/// A clip that plays on and on, from a random frame up to `latest_start`.
struct LoopingClip {
    Vec2 place;
    Frames frames;
    double frames_per_second;
    int latest_start;
    /// The share of the clip's size that lies at `place`.
    Vec2 anchor;
};

/// Resting clips, of which a random one plays through in every period.
struct RestartClips {
    Places places;
    Frames frames;
    double frames_per_second;
    Seconds period;
};

/// Twenty things at random places, blown along in five groups that each have their own rhythm.
struct Gusts {
    /// A single picture, or a clip that keeps playing.
    Frames frames;
    float rotation = 0;
    /// A third of the way that a gust goes.
    Vec2 stride;
    /// Whether the first two groups surge and slacken on their way.
    bool surging = false;
};

struct SteadyEmitters {
    Places places;
    Spray spray;
};

/// After each rest, the sprays of one random place run for a turn.
struct TurnTakingEmitters {
    Places places;
    std::vector<Spray> sprays;
    Seconds rest;
    Seconds turn;
};

/// Flowers that open one per period, each with a puff, until all are in bloom.
struct Blooms {
    Places places;
    std::vector<Texture> flowers;
    Spray puff;
    Seconds period;
};

/// Points of light, of which a random one flashes in every period.
struct Glints {
    Places places;
    Texture texture;
    Seconds period;
    Seconds growing;
    Seconds shrinking;
};

using Layer = std::variant<LoopingClip, RestartClips, Gusts, SteadyEmitters, TurnTakingEmitters,
                           Blooms, Glints>;

/// Sets the layer going on top of what `set` holds. It runs until that node is removed.
void add_layer(Node& set, const Layer& layer);

}  // namespace zibbo::map
