/*
 * Turns the bare name of a configuration into its archive path and parses the text stored there.
 */
#include "app/assets/particles.h"

#include <fmt/core.h>

#include "engine/assets/archive.h"

namespace zibbo {

engine::ParticleConfig Particles::read(std::string_view name) const {
    const std::string path = fmt::format("particles/{}.xml", name);
    return engine::ParticleConfig::parse(path, archive_.read(path));
}

}  // namespace zibbo
