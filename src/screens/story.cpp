/*
 * Fills the narration from one JSON file; a missing field, or a `ka_text` key that does not begin
 * with a number, makes the constructor throw.
 */
#include "screens/story.h"

#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"

namespace zibbo {

Story::Story(const engine::Archive& archive) {
    const auto file = nlohmann::json::parse(archive.read("story/story.json"));
    file.at("legend_text").get_to(legend_text);
    file.at("question").get_to(question);
    file.at("ka_random_text").get_to(ka_random_text);
    for (const auto& line : file.at("ka_text").items())
        line.value().get_to(ka_text[std::stoi(line.key())]);
}

}  // namespace zibbo
