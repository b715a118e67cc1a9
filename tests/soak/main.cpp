/*
 * Plays one campaign or one monkey when given a subcommand, and otherwise a whole batch of both.
 * The batch is a list of command lines that name this same program with a subcommand and a seed,
 * so a single run can be replayed by hand in the same way. A single run prints its tally; the
 * batch prints a joint one with the number of failures.
 */
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "soak/campaign.h"
#include "soak/monkey.h"
#include "soak/soak.h"

namespace {

using namespace zibbo;
using namespace zibbo::test;

struct Plan {
    std::uint64_t seed = 1;
    unsigned campaigns = 1;
    unsigned monkeys = 300;
    // hardware_concurrency() may return 0 when it cannot tell.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1U);
};

Tally play_campaign(std::uint64_t seed) {
    World world(seed);
    Campaign campaign(world, seed);
    for (const int last_of_world : kLastLevelOfWorld) {
        campaign.play_to(last_of_world - 1);
        campaign.lose_every_life();
    }
    campaign.play_to(kLastLevel + 1);
    return world.tally;
}

Tally play_monkey(std::uint64_t seed) {
    Monkey monkey(seed);
    monkey.play_for(Monkey::kUsualStay);
    return monkey.world().tally;
}

int play_all(const std::string& program, const Plan& plan) {
    std::vector<Command> commands;
    const auto add = [&](const char* kind, unsigned count) {
        // Seed 5 with 3 monkeys gives the seeds 5, 6 and 7; the campaigns count from 5 as well.
        for (unsigned i = 0; i < count; ++i)
            commands.push_back({program, kind, std::to_string(plan.seed + i)});
    };
    add("campaign", plan.campaigns);
    add("monkey", plan.monkeys);

    const SoakResult result = soak(commands, plan.jobs);
    fmt::print("{}{} of {} runs failed; the others played for {:.1f} hours\n",
               result.tally.to_text(), result.failures, commands.size(),
               Seconds(result.tally[Tally::kGameSeconds]) / 1h);
    return result.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    Plan plan;
    CLI::App app("Plays whole campaigns and sets monkeys on the game, and counts what happened.");
    // This has to come before the options, since only those added later inherit it and show their
    // default values in the help.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", plan.seed, "The first run of each kind has this seed");
    app.add_option("--campaigns", plan.campaigns, "From a first launch to beyond the last level");
    app.add_option("--monkeys", plan.monkeys, "Twenty minutes of game time each");
    app.add_option("--jobs", plan.jobs, "Runs at a time")->check(CLI::PositiveNumber);
    CLI::App* campaign = app.add_subcommand("campaign", "Replay one campaign");
    CLI::App* monkey = app.add_subcommand("monkey", "Replay one monkey");
    // The positional seed fills the same field as --seed.
    for (CLI::App* replay : {campaign, monkey}) replay->add_option("seed", plan.seed)->required();
    CLI11_PARSE(app, argc, argv);

    // An App converts to true once it has been parsed. If both subcommands are given, the campaign
    // is played.
    if (!*campaign && !*monkey) return play_all(argv[0], plan);
    fmt::print("{}", (*campaign ? play_campaign(plan.seed) : play_monkey(plan.seed)).to_text());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zibbo-soak: %s\n", error.what());
    return EXIT_FAILURE;
}
