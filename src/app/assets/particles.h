/*
 * Reads a fixed set of emitter configurations from the archive while the object is being built.
 * The constructor binds the archive, then the member initialisers run from top to bottom, each
 * calling `read` with the name of its file. An exception from one of them leaves no Particles at
 * all. Afterwards the configurations are const and are not read again.
 */
#pragma once

#include <string_view>

#include "engine/particles/particle_config.h"

namespace engine {
class Archive;
}

namespace zibbo {

/// The emitter configurations of assets/particles, read once at launch.
class Particles {
    // Ahead of the configurations, whose initialisers use it.
    const engine::Archive& archive_;

    // Runs while the members below are still unbuilt, so it may use `archive_` but none of the
    // configurations.
    engine::ParticleConfig read(std::string_view name) const;

public:
    explicit Particles(const engine::Archive& archive) : archive_(archive) {}

    // Loads particles/particle4.xml. The string chooses the file, so renaming a member alone does
    // not change what is read.
    const engine::ParticleConfig particle4 = read("particle4");
    const engine::ParticleConfig dust = read("dust");
    const engine::ParticleConfig star_dust = read("star_dust");
    const engine::ParticleConfig center_bomb = read("center_bomb");
    const engine::ParticleConfig test4 = read("test4");
    const engine::ParticleConfig rope = read("rope");
    const engine::ParticleConfig zibbo_stars = read("zibbo_stars");
    const engine::ParticleConfig zibbo_stars2 = read("zibbo_stars2");
    const engine::ParticleConfig splode = read("splode");
    const engine::ParticleConfig cannon_fire3 = read("cannon_fire3");
    const engine::ParticleConfig booster_fire = read("booster_fire");
    const engine::ParticleConfig bonus_fire = read("bonus_fire");
    const engine::ParticleConfig lightning_red = read("lightning_red");
    const engine::ParticleConfig pink = read("pink");
    const engine::ParticleConfig flower1 = read("flower1");
    const engine::ParticleConfig leaf1 = read("leaf1");
    const engine::ParticleConfig rain = read("rain");
    const engine::ParticleConfig snow = read("snow");
    const engine::ParticleConfig butterfly = read("butterfly");
    const engine::ParticleConfig butterfly_sparkles = read("butterfly_sparkles");
    const engine::ParticleConfig tree_top = read("tree_top");
    const engine::ParticleConfig tree_top2 = read("tree_top2");
    const engine::ParticleConfig tree_top_orange = read("tree_top_orange");
    const engine::ParticleConfig flower_puff = read("flower_puff");
    const engine::ParticleConfig tornado = read("tornado");
    const engine::ParticleConfig flower_sparkler = read("flower_sparkler");
};

}  // namespace zibbo
