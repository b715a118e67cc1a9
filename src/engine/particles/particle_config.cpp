/*
 * Reads an emitter's XML into a configuration: single settings from the root's attributes, the
 * rest from its child elements. Elements that hold a range go through one table of member
 * pointers, so a new range needs only a row there. The final checks refuse values that drawing
 * could not divide by or search.
 */
#include "engine/particles/particle_config.h"

#include <algorithm>
#include <numbers>
#include <sstream>

#include "engine/assets/xml.h"

namespace engine {
namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

// `unit` turns the file's number into the one that is stored, such as degrees into radians.
struct RangeElement {
    std::string_view name;
    ParticleConfig::Range ParticleConfig::*range;
    float unit = 1;
};

constexpr RangeElement kRangeElements[] = {
    {"life", &ParticleConfig::life},
    {"size", &ParticleConfig::size},
    {"direction", &ParticleConfig::direction, kDegree},
    {"speed", &ParticleConfig::speed},
    {"drag", &ParticleConfig::drag},
    {"rotation", &ParticleConfig::rotation, kDegree},
    {"spin", &ParticleConfig::spin, kDegree},
    {"sway", &ParticleConfig::sway},
    {"flutter", &ParticleConfig::flutter},
    {"frequency", &ParticleConfig::frequency},
};

// Each word is one character and then hexadecimal digits, as in "#ff8000 #ffffff". Reading ends at
// the first word that does not fit and keeps the colours before it; a missing attribute gives
// none.
std::vector<Colour> colours_in(pugi::xml_attribute attribute) {
    std::vector<Colour> colours;
    std::istringstream words(attribute.as_string());
    char hash = 0;
    for (std::uint32_t code = 0; words >> hash >> std::hex >> code;) colours.push_back(rgb(code));
    return colours;
}

// Size, alpha and colour multiply the particle's own, so the defaults of 1 and white leave it
// unchanged.
ParticleConfig::Key key_from(pugi::xml_node element) {
    const std::vector<Colour> colours = colours_in(element.attribute("colour"));
    return {.at = element.attribute("at").as_float(),
            .size = element.attribute("size").as_float(1),
            .alpha = element.attribute("alpha").as_float(1),
            .colour = colours.empty() ? kWhite : colours.front()};
}

}  // namespace

ParticleConfig ParticleConfig::parse(std::string_view name, std::string_view xml) {
    const XmlFile file(name, xml, "emitter");
    const pugi::xml_node root = file.root();

    ParticleConfig config;
    config.rate = root.attribute("rate").as_float();
    config.burst = root.attribute("burst").as_int();
    config.faces_heading = root.attribute("faces-heading").as_bool();
    config.colours = colours_in(root.attribute("colours"));
    const std::string_view blend = root.attribute("blend").as_string("normal");
    if (blend != "add" && blend != "normal") throw AssetError(name, "blend is not add or normal");
    config.blend = blend == "add" ? Blend::add : Blend::normal;

    for (const pugi::xml_node element : root.children()) {
        const std::string_view kind = element.name();
        const auto* known = std::ranges::find(kRangeElements, kind, &RangeElement::name);
        if (known != std::end(kRangeElements)) {
            // The unit scales value and spread alike: a direction of 90 ± 10 becomes about 1.57 ±
            // 0.17.
            const Vec2 numbers = pair_in(element, "value", "spread") * known->unit;
            config.*known->range = {numbers.x, numbers.y};
        } else if (kind == "area") {
            config.area = pair_in(element, "x", "y");
        } else if (kind == "gravity") {
            config.gravity = pair_in(element, "x", "y");
        } else if (kind == "key") {
            config.keys.push_back(key_from(element));
        } else {
            throw AssetError(name, "unknown element <" + std::string(kind) + ">");
        }
    }

    // Drawing divides by a life from this range: 1 ± 1 could reach zero and is refused, while 1 ±
    // 0.5 stays at 0.5 or more.
    if (config.life.value <= config.life.spread) throw AssetError(name, "life can be zero");
    // `look_at` searches the keys by halves, which needs this order. Equal places pass.
    if (!std::ranges::is_sorted(config.keys, {}, &Key::at))
        throw AssetError(name, "the keys are out of order");
    return config;
}

}  // namespace engine
