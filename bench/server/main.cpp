// Measures how many stores a second the real server acknowledges at 64 connections on loopback,
// against bare durable SQLite commits of the same row on the same disk, and fails if the server
// reaches less than 0.7 of that. The databases live in the working folder, since /tmp may be RAM.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "process/server_probe.h"
#include "process/server_process.h"
#include "server/records.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConnections = 64;
constexpr int kRounds = 3;
constexpr std::chrono::seconds kRoundTime{2};
constexpr double kRequiredRatio = 0.7;

std::string player_id(int player) {
    return fmt::format("123456789{:09}", player);
}

double per_second(int count, Clock::time_point start) {
    return count / std::chrono::duration<double>(Clock::now() - start).count();
}

double bare_commits_per_second() {
    const process::ScratchFolder folder(".");
    server::Database database(folder.file("bare.db"));
    server::Records records(database);

    const Clock::time_point start = Clock::now();
    int commits = 0;
    while (Clock::now() < start + kRoundTime) {
        records.store(
            {.who = {player_id(commits % kConnections), "GOOGLE USER"}, .level = commits});
        ++commits;
    }
    return per_second(commits, start);
}

double stores_per_second() {
    const process::ScratchFolder folder(".");
    const process::ServerProcess server(folder.file("served.db"));
    std::atomic<int> stored = 0;
    std::atomic<int> refused = 0;

    const Clock::time_point start = Clock::now();
    std::vector<std::jthread> players;
    for (int player = 0; player < kConnections; ++player) {
        players.emplace_back([&, player] {
            process::ServerProbe probe(server.url());
            wire::Form account = process::account_form(player_id(player));
            for (int level = 1; Clock::now() < start + kRoundTime; ++level)
                ++(probe.store(account.set(wire::field::kLevel, level)) ? stored : refused);
        });
    }
    players.clear();
    if (refused > 0) throw std::runtime_error(fmt::format("{} stores failed", refused.load()));
    return per_second(stored, start);
}

}  // namespace

int main() {
    std::vector<double> ratios;
    fmt::print("{:>16} {:>16} {:>8}\n", "bare commits/s", "stores/s", "ratio");
    // The two take turns, so that a passing load on the machine hits both.
    for (int round = 0; round < kRounds; ++round) {
        const double bare = bare_commits_per_second();
        const double served = stores_per_second();
        ratios.push_back(served / bare);
        fmt::print("{:16.0f} {:16.0f} {:8.2f}\n", bare, served, ratios.back());
    }
    std::ranges::sort(ratios);
    const double median = ratios[kRounds / 2];
    fmt::print("median ratio {:.2f}, required {:.2f}\n", median, kRequiredRatio);
    return median >= kRequiredRatio ? EXIT_SUCCESS : EXIT_FAILURE;
}
