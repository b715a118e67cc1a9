/*
 * Has the bot play each level many times and sums up the results as CSV. Workers draw levels from
 * a shared counter and write their reports into slots by level, so the order in which they finish
 * does not show. Seeds come from the survey's seed and the level, not from the thread.
 */
#include "playtest/survey.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <random>

#include <fmt/format.h>

#include "app/constants.h"
#include "board/rules/level_start.h"

namespace playtest {
namespace {

int budget_of(const zibbo::BoardDefinition& board, int level) {
    const zibbo::rules::Attempt first{
        .level = level,
        .world = zibbo::world_of(level),
        .is_hard = zibbo::level_type(level) == zibbo::LevelType::hard};
    return zibbo::rules::move_budget(board, first).num_moves;
}

LevelReport play_level(const zibbo::LevelMaster& levels, int level, const Survey& survey) {
    const zibbo::BoardDefinition& board = levels.board_for_level(level);
    LevelReport report{
        .level = level, .board = board.grid_level, .budget = budget_of(board, level)};

    // A seed sequence keeps only 32 bits of each value.
    std::seed_seq level_seed{survey.seed, survey.seed >> 32, static_cast<std::uint64_t>(level)};
    std::mt19937_64 attempt_seeds(level_seed);
    // Seeds are drawn in order, so raising the number of attempts keeps the earlier games and adds
    // new ones.
    for (int attempt = 0; attempt < survey.attempts; ++attempt) {
        report.attempts.push_back(play_through(board, attempt_seeds()));
    }
    return report;
}

std::string csv_line(const LevelReport& report) {
    std::vector<int> finished;
    for (const Playthrough& attempt : report.attempts) {
        if (attempt.end == Playthrough::End::passed) finished.push_back(attempt.moves);
    }
    std::ranges::sort(finished);
    // Counts the passes in at most `budget` moves: for 10, 12, 12, 15 and a budget of 12 that is
    // 3.
    const auto within_budget = std::ranges::upper_bound(finished, report.budget) - finished.begin();
    const auto stuck =
        std::ranges::count(report.attempts, Playthrough::End::stuck, &Playthrough::end);
    // Of four passes this takes index 2, the third smallest.
    const std::string median =
        finished.empty() ? "" : std::to_string(finished[finished.size() / 2]);
    return fmt::format("{},{},{},{},{},{},{},{}\n", report.level, report.board, report.budget,
                       report.attempts.size(), within_budget, finished.size(), stuck, median);
}

}  // namespace

std::vector<LevelReport> run_survey(const zibbo::LevelMaster& levels, const Survey& survey,
                                    const Progress& progress) {
    // Sized up front and never resized, so workers can fill separate slots without a lock.
    std::vector<LevelReport> reports(static_cast<std::size_t>(survey.last_level));
    std::atomic<std::size_t> next = 0;
    std::mutex progress_mutex;
    int levels_done = 0;

    const auto play_levels = [&] {
        for (std::size_t index = next++; index < reports.size(); index = next++) {
            reports[index] = play_level(levels, static_cast<int>(index) + 1, survey);
            // The lock spans both the increment and the call, so counts arrive in rising order.
            const std::scoped_lock lock(progress_mutex);
            progress(++levels_done);
        }
    };

    // Futures, so that a board that cannot be filled reaches the caller as an exception.
    std::vector<std::future<void>> workers(std::max(survey.threads, 1U));
    for (auto& worker : workers) worker = std::async(std::launch::async, play_levels);
    // `get` rethrows a worker's exception. The futures left over then wait for their threads as
    // they are destroyed, before the locals that those threads use.
    for (auto& worker : workers) worker.get();
    return reports;
}

std::string to_csv(std::span<const LevelReport> reports) {
    std::string csv = "level,board,budget,attempts,within_budget,finished,stuck,median_moves\n";
    for (const LevelReport& report : reports) csv += csv_line(report);
    return csv;
}

}  // namespace playtest
