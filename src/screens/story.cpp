#include "screens/story.h"

#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"

namespace zibbo {

Story::Story(const engine::Archive& archive) {
    const auto file = nlohmann::json::parse(archive.read("story/story.json"));
    file.at("legend").get_to(legend);
    file.at("question").get_to(question);
    file.at("praise").get_to(praise);
    for (const auto& line : file.at("after_level").items())
        line.value().get_to(after_level[std::stoi(line.key())]);
}

}  // namespace zibbo
