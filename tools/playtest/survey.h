#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "levels/level_master.h"
#include "playtest/playthrough.h"

namespace playtest {

/// How the bot fared on one level.
struct LevelReport {
    int level = 0;
    int board = 0;
    /// The moves of a first attempt.
    int budget = 0;
    std::vector<Playthrough> attempts;
};

struct Survey {
    int last_level = 0;
    int attempts = 0;
    std::uint64_t seed = 0;
    unsigned threads = 1;
};

/// Hears how many levels are done; called by one thread at a time.
using Progress = std::function<void(int levels_done)>;

/// Plays every level from the first. An attempt depends on the seed, its level and its number
/// alone, so the reports are the same on any number of threads.
std::vector<LevelReport> run_survey(const zibbo::LevelMaster& levels, const Survey& survey,
                                    const Progress& progress);

/// A header and one line for each level. `median_moves` is that of the finished attempts (the
/// upper of two middle ones), and blank when there is none.
std::string to_csv(std::span<const LevelReport> reports);

}  // namespace playtest
