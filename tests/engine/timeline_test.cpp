#include <numbers>

#include "engine/stage_fixture.h"
#include "engine/time/frame_pacer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Timelines : OnStage {
    Node& node = add_box(root);
};

TEST(Ease, EachRunsFromZeroToOneThroughItsKnownMiddle) {
    const std::pair<Ease, float> middles[] = {
        {ease::linear, 0.5f},         {ease::quad_in, 0.25f},    {ease::quad_out, 0.75f},
        {ease::sine_in, 0.2929f},     {ease::sine_out, 0.7071f}, {ease::sine_in_out, 0.5f},
        {ease::back_in, -0.0877f},    {ease::back_out, 1.0877f}, {ease::bounce_out, 0.7656f},
        {ease::elastic_out, 1.0156f},
    };
    for (const auto& [curve, middle] : middles) {
        SCOPED_TRACE(middle);
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(0.5f), middle, 1e-4);
        EXPECT_NEAR(curve(1), 1, 1e-5);
        for (int i = 0; i < 1000; ++i)
            EXPECT_NEAR(curve(i / 1000.f), curve((i + 1) / 1000.f), 0.03);
    }
}

TEST_F(Timelines, AStepStartsFromWhatItFindsAndLeavesTheRestAlone) {
    node.timeline()
        .to({.x = 100}, 1s, ease::linear)
        .to({.x = by(-30), .width = 50}, 1s, ease::linear);
    wait(0.5s);
    node.position.y = 7;
    EXPECT_THAT(node.position, IsNear(Vec2{50, 7}));
    wait(1.5s);
    EXPECT_EQ(node.position, Vec2(70, 7));
    EXPECT_EQ(node.scale, Vec2(0.5, 1));
}

TEST_F(Timelines, StepsCanOverlapRunTogetherOrBeStaggered) {
    const std::array<Node*, 3> row{&root.add(), &root.add(), &root.add()};
    node.timeline()
        .to({.x = 100}, 1s, ease::linear)
        .overlap(0.5s)
        .to({.y = 100}, 1s, ease::linear)
        .and_also()
        .stagger(row, 0.25s, {.x = 100}, 1s, ease::linear)
        .call(note("all"));
    wait(1s);
    EXPECT_THAT(node.position, IsNear(Vec2{100, 50}));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(row[i]->position.x, 50 - 25 * i, 0.01);
    wait(1s - kStep);
    EXPECT_THAT(log, IsEmpty());
    wait(kStep);
    EXPECT_THAT(log, ElementsAre("all"));
}

TEST_F(Timelines, AnAppendedStepWaitsForARunningTimelineAndStartsAFinishedOne) {
    Timeline steps = node.timeline().to({.x = 100}, 1s);
    wait(0.5s);
    steps.to({.y = 100}, 1s, ease::linear);
    wait(1s);
    EXPECT_THAT(node.position, IsNear(Vec2{100, 50}));
    wait(10s);
    steps.to({.x = 0}, 1s, ease::linear);
    wait(0.5s);
    EXPECT_THAT(node.position, IsNear(Vec2{50, 100}));
}

TEST_F(Timelines, ALoopRepeatsFromItsFirstValuesAndDoesNotDrift) {
    int rounds = 0;
    node.timeline()
        .to({.x = 10}, 1s)
        .label("replay")
        .wait(0.04s)
        .to({.x = by(100), .alpha = 0}, 0.07s)
        .call([&] { ++rounds; })
        .loop("replay");
    wait(1s + 1000 * 0.11s + kStep);
    EXPECT_EQ(rounds, 1000);
    EXPECT_EQ(node.position.x, 10);
    EXPECT_EQ(node.alpha, 1);
}

TEST_F(Timelines, StoppingANodesTweensSparesItsTimersAndLaterTweens) {
    node.timeline().to({.x = 100}, 1s, ease::linear).call(note("own timeline"));
    root.timeline().to(node, {.y = 100}, 1s, ease::linear).call(note("other timeline"));
    node.after(1s, note("timer"));
    wait(0.5s);
    node.stop_tweens();
    node.timeline().to({.alpha = 0}, 0.5s);
    wait(1s);
    EXPECT_THAT(node.position, IsNear(Vec2{50, 50}));
    EXPECT_EQ(node.alpha, 0);
    EXPECT_THAT(log, ElementsAre("other timeline", "timer"));
}

TEST_F(Timelines, ACurveIsTravelledAtAnEvenPaceThroughEveryPoint) {
    const Vec2 bend{20, 20};
    node.timeline().to({.through = {bend, bend, {20, 600}}, .turning = true}, 10s, ease::linear);
    float nearest = 1000;
    std::vector<float> strides;
    for (int step = 0; step < 600; ++step) {
        const Vec2 before = node.position;
        stage.step();
        strides.push_back((node.position - before).length());
        nearest = std::min(nearest, (node.position - bend).length());
    }
    EXPECT_LT(nearest, 1);
    EXPECT_LT(std::ranges::max(strides) / std::ranges::min(strides), 1.02);
    EXPECT_EQ(node.position, Vec2(20, 600));
    EXPECT_NEAR(node.rotation, std::numbers::pi / 2, 0.01);
}

TEST(FramePacer, KeepsOneSpeedAtAnyRefreshRateAndBoundsItsCatchUp) {
    for (const int hertz : {24, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.steps_for(1.0s / hertz);
        EXPECT_EQ(steps, 600) << hertz;
    }
    FramePacer pacer;
    EXPECT_EQ(pacer.steps_for(1h), FramePacer::kMostStepsPerFrame);
    for (const auto jitter : {-1ms, 1ms, 1ms, -1ms}) EXPECT_EQ(pacer.steps_for(kStep + jitter), 1);
}

}  // namespace
}  // namespace engine
