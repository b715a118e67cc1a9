// Times the logic and the draw list of every frame of the heaviest scenes, and counts their draw
// calls. Beside each stands the cost of just writing as many quads as its fullest frame has. Fails
// if a target is missed.
#include <algorithm>
#include <functional>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "full_game/lone_level.h"
#include "screens/map/map_screen.h"

namespace zibbo::test {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr Seconds kFrameLimit = 1ms;
constexpr std::size_t kCallsAtRest = 12;
constexpr std::size_t kCallsInAction = 40;
constexpr int kLateLevel = 255;

// Each row moves the six colours on by one from the row above, so no two coloured cells side by
// side or one above the other match. The two @_ are in row 4, at columns 4 and 5, counted from 0.
constexpr std::string_view kTwoColourBombs = R"(
    o_ y_ g_ b_ p_ r_ o_ y_ g_
    y_ g_ b_ p_ r_ o_ y_ g_ b_
    g_ b_ p_ r_ o_ y_ g_ b_ p_
    b_ p_ r_ o_ y_ g_ b_ p_ r_
    p_ r_ o_ y_ @_ @_ p_ r_ o_
    r_ o_ y_ g_ b_ p_ r_ o_ y_
    o_ y_ g_ b_ p_ r_ o_ y_ g_
    y_ g_ b_ p_ r_ o_ y_ g_ b_
    g~ b~ p~ r~ o~ y~ g~ b~ p~
)";

BoardSetup nine_by_nine() {
    BoardSetup setup = setup_from(kTwoColourBombs);
    for (int slot = 0; slot < 4; ++slot)
        setup.state.goals.push_back({rules::nth_from(rules::PieceType::orange, slot), 99});
    return setup;
}

LoneLevel begin(Shell& shell, const BoardSetup& setup) {
    LoneLevel level(shell, setup);
    level.dismiss_intro();
    return level;
}

void start_two_colour_bombs(Shell& shell) {
    begin(shell, nine_by_nine()).swap({{4, 4}, {5, 4}});
}

void start_atomic_sweep(Shell& shell) {
    LoneLevel level = begin(shell, setup_for({.level = 1}));
    level.swap({{3, 1}, {3, 2}});
    // Timing starts once this function has returned, so waiting here leaves the frames before the
    // sweep out of the figures.
    shell.player.wait_until([&level] { return level.state().sweep.has_value(); });
}

void start_end_sweep(Shell& shell) {
    BoardSetup setup = setup_from(kTwoColourBombs);
    for (const Cell cell : setup.state.grid.cells()) setup.state.grid.set_ice(cell, 0);
    setup.state.threshold = 0;
    const LoneLevel level(shell, setup);
    shell.player.wait(4s);
}

void start_map(Shell& shell) {
    Game& game = shell.game;
    game.assets.map.load_now();
    game.assets.map_animations.load_now();
    game.mother_sprite.add<MapScreen>(game);
    shell.player.wait(5s);
}

// `level` is saved before the shell is built, `start` brings the shell to the point where timing
// begins, and `length` of game time is then timed frame by frame.
struct Scene {
    std::string name;
    int level;
    std::function<void(Shell&)> start;
    Seconds length;
    std::size_t most_calls = kCallsInAction;
};

std::vector<Scene> scenes() {
    std::vector<Scene> all{
        {"board_at_rest", kLateLevel, [](Shell& shell) { begin(shell, nine_by_nine()); }, 2s,
         kCallsAtRest},
        {"two_colour_bombs", kLateLevel, start_two_colour_bombs, 12s},
        {"atomic_sweep", 1, start_atomic_sweep, 8s},
        {"end_sweep", kLateLevel, start_end_sweep, 4.5s},
    };
    // Pages count from 1 and the table from 0, and the saved level is one below the table's: page
    // 1 takes kFreeZibboLevels[0] - 1.
    for (int page = 1; page <= kWorldCount; ++page)
        all.push_back(
            {fmt::format("map_page{}", page), kFreeZibboLevels[page - 1] - 1, start_map, 10s});
    return all;
}

// Draws nothing and keeps the largest counts of the lists it was given, so the timings hold no
// graphics work.
struct CountingRenderer final : engine::Renderer {
    engine::AtlasId begin_atlas(std::string_view /*encoded*/) override { return {}; }
    engine::AtlasId add_atlas_on_demand(std::string_view /*encoded*/) override { return {}; }
    bool finish_atlas(engine::AtlasId /*atlas*/) override { return false; }
    void free_atlas(engine::AtlasId /*atlas*/) override {}
    void draw(const engine::DrawList& list) override {
        most_calls = std::max(most_calls, list.batches().size());
        most_quads = std::max(most_quads, list.quad_count());
    }

    std::size_t most_calls = 0;
    std::size_t most_quads = 0;
};

// Mean time to fill a vector with four transformed corners for each quad. Clearing the vector
// keeps its capacity, so only the first round pays for its growth.
Seconds time_to_write(std::size_t quads) {
    constexpr int kRounds = 200;
    std::vector<engine::Vertex> vertices;
    const RealClock::time_point start = RealClock::now();
    for (int round = 0; round < kRounds; ++round) {
        vertices.clear();
        for (std::size_t quad = 0; quad < quads; ++quad) {
            const Vec2 across = Vec2::from_angle(static_cast<float>(quad)) * 50;
            const engine::Transform place{across, {-across.y, across.x}, {quad, round}};
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
                vertices.push_back({place.of_point(corner), {}, corner});
        }
        // Keeps the compiler from dropping writes whose result nothing reads.
        benchmark::DoNotOptimize(vertices.data());
    }
    return Seconds(RealClock::now() - start) / kRounds;
}

/// One iteration plays the scene through, and reports its mean frame.
bool measure(benchmark::State& state, const Scene& scene) {
    CountingRenderer renderer;
    std::vector<Seconds> frames;
    // Raised before use, so ten iterations get the seeds 1 to 10, the same in each run of the
    // program.
    std::uint64_t seed = 0;
    while (state.KeepRunning()) {
        FakeDevice device;
        save_progress(device, {.level = scene.level});
        Shell shell(device, ++seed);
        scene.start(shell);

        // Rounded, since a quotient a hair under a whole number would lose a frame if it were cut
        // off. With a step of 0.01 s, 4.5 s would make 450 frames.
        const long count = std::lround(scene.length / engine::kStep);
        Seconds total{};
        for (long frame = 0; frame < count; ++frame) {
            const RealClock::time_point start = RealClock::now();
            shell.step();
            shell.stage().render(renderer);
            total += frames.emplace_back(RealClock::now() - start);
        }
        state.SetIterationTime(total.count() / static_cast<double>(count));
    }

    std::ranges::sort(frames);
    // Of 1000 sorted frames this picks index 990, which leaves nine above it. The multiplication
    // has to come first: 99 / 100 in integers is 0.
    const Seconds p99 = frames[frames.size() * 99 / 100];
    state.counters["p99_us"] = p99 / 1us;
    state.counters["quads"] = static_cast<double>(renderer.most_quads);
    state.counters["quads_alone_us"] = time_to_write(renderer.most_quads) / 1us;
    state.counters["draw_calls"] = static_cast<double>(renderer.most_calls);

    // The slowest hundredth of the frames may exceed the time limit, but no frame may exceed the
    // draw calls. A p99 of exactly 1 ms misses, while 40 calls against a limit of 40 pass.
    const bool met = p99 < kFrameLimit && renderer.most_calls <= scene.most_calls;
    if (!met) state.SetLabel("MISSED");
    return met;
}

}  // namespace
}  // namespace zibbo::test

int main(int argc, char** argv) {
    using namespace zibbo::test;
    bool met = true;
    for (const Scene& scene : scenes()) {
        // Copies the scene, because the vector from scenes() is gone by the time the benchmarks
        // run. `met` is shared by reference, and one miss keeps it false.
        const auto run = [scene, &met](benchmark::State& state) { met &= measure(state, scene); };
        benchmark::RegisterBenchmark(scene.name.c_str(), run)
            ->Iterations(10)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return met ? 0 : 1;
}
