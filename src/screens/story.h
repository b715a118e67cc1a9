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

    std::string legend;
    std::string question;
    /// What Ka says once a level is passed. For the other levels there is praise.
    std::map<int, std::string> after_level;
    std::vector<std::string> praise;
};

}  // namespace zibbo
