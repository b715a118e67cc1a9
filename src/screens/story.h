#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class Archive;
}

namespace zibbo {

/// The game's narration, from assets/story.
struct Story {
    explicit Story(const engine::Archive& archive);

    std::string legend_text;
    std::string question;
    /// What Ka says once a level is passed.
    std::map<int, std::string> ka_text;
    /// Praise, for the levels that have no such line.
    std::vector<std::string> ka_random_text;
};

}  // namespace zibbo
