/*
 * Loads the level catalogue whole from the source folder fixed at compile time by
 * `ZIBBO_ASSET_SOURCES`, and names the path if it cannot be opened.
 */
#include "playtest/source_catalogue.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "levels/level_master.h"

namespace playtest {

std::string source_catalogue() {
    const auto path = std::filesystem::path(ZIBBO_ASSET_SOURCES) / zibbo::LevelMaster::kAssetName;
    const std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace playtest
