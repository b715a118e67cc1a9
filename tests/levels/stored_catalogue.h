#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "levels/level_master.h"

namespace zibbo {

/// The text of the game's own catalogue, from the source tree.
inline std::string stored_boards_json() {
    const std::ifstream file(std::filesystem::path(ZIBBO_ASSET_SOURCES) / LevelMaster::kAssetName);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace zibbo
