/*
 * Command line front of the playtest: reads the options, loads the levels, has the bot play them
 * and prints the table. Only the CSV of a run goes to standard output; progress and failures go to
 * standard error, so the output can be piped into a file.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/constants.h"
#include "playtest/source_catalogue.h"
#include "playtest/survey.h"

namespace {

// The carriage return makes each count overwrite the last, and the final one ends the line.
void show_progress(int levels_done) {
    fmt::print(stderr, "\r{} of {} levels played{}", levels_done, zibbo::kLastLevel,
               levels_done == zibbo::kLastLevel ? "\n" : "");
}

}  // namespace

int main(int argc, char** argv) try {
    playtest::Survey survey{.last_level = zibbo::kLastLevel,
                            .attempts = 200,
                            .seed = 1,
                            .threads = std::thread::hardware_concurrency()};

    CLI::App app("Lets a bot play every level, without boosters or helpers, and prints CSV.");
    app.add_option("--attempts", survey.attempts, "Attempts at each level")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--seed", survey.seed, "One seed always gives the same figures")
        ->capture_default_str();
    // Returns from `main` on `--help` or a bad option, before any level is read.
    CLI11_PARSE(app, argc, argv);

    const zibbo::LevelMaster levels(playtest::source_catalogue());
    fmt::print("{}", playtest::to_csv(playtest::run_survey(levels, survey, show_progress)));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zibbo-playtest: %s\n", error.what());
    return EXIT_FAILURE;
}
