#include "engine/display/clip.h"
#include "engine/particles/emitter.h"
#include "engine/stage_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Lifetimes = OnStage;

/// Every way of being called back. Each fires within a step and a tap, and again after that.
const struct Trigger {
    const char* name;
    void (*arm)(Node&, Action);
} kTriggers[] = {
    {"after", [](Node& node, Action action) { node.after(kStep, std::move(action)); }},
    {"every", [](Node& node, Action action) { node.every(kStep / 3, std::move(action)); }},
    {"on_frame", [](Node& node, Action action) { node.on_frame(std::move(action)); }},
    {"timeline",
     [](Node& node, Action action) {
         node.timeline().to({.x = 1}, kStep / 3).call(std::move(action)).loop();
     }},
    {"frame action",
     [](Node& node, Action action) {
         auto& clip = node.add<Clip>(Frames{test_picture("only")}, 200);
         clip.touchable = false;
         clip.set_frame_action(0, std::move(action));
         clip.play();
     }},
    {"touch", [](Node& node, Action action) { node.on_tap(std::move(action)); }},
};

TEST_F(Lifetimes, AnyCallbackMayRemoveItsNodeOrTheWholeScreenAndNothingFiresAfterwards) {
    for (const Trigger& trigger : kTriggers) {
        for (const bool whole_screen : {false, true}) {
            SCOPED_TRACE(testing::Message() << trigger.name << (whole_screen ? ", screen" : ""));
            log.clear();
            Node& screen = root.add();
            Node& node = add_box(screen.add());
            Node& victim = whole_screen ? screen : node;
            const Handle<Node> handle = node;

            trigger.arm(node, [&, word = std::string(64, 'x')] {
                victim.remove();
                victim.remove();
                // The node, and this very closure, must still be there to be used.
                node.position.x += 1;
                node.add().after(0s, note("started on a removed node"));
                log = {word.substr(0, 4)};
            });
            for (const Trigger& other : kTriggers)
                if (other.name != std::string_view("touch")) other.arm(node, note("late"));

            if (trigger.name == std::string_view("touch")) {
                stage.pointer({PointerEvent::Kind::down, {5, 5}});
                stage.pointer({PointerEvent::Kind::up, {5, 5}});
            }
            wait(1s);
            EXPECT_THAT(log, ElementsAre("xxxx"));
            EXPECT_FALSE(handle);
            for (const auto lane :
                 {Clock::Lane::tweens, Clock::Lane::animations, Clock::Lane::frame_handlers})
                EXPECT_EQ(stage.clock().count(lane), 0);
            root.remove_children();
        }
    }
}

TEST_F(Lifetimes, AChildScopeEndsWithItsParentWithItselfOrOnDemand) {
    Node& screen = root.add();
    ChildScope with_parent(screen);
    ChildScope emptied(root);
    auto destroyed = std::make_unique<ChildScope>(root);
    std::vector<Action> answers;
    for (Scope* scope : {static_cast<Scope*>(&with_parent), static_cast<Scope*>(&emptied),
                         static_cast<Scope*>(destroyed.get())}) {
        scope->on_frame(note("frame"));
        answers.emplace_back(scope->guard(note("answer")));
    }
    answers.front()();

    screen.remove();
    emptied.cancel_all();
    destroyed.reset();
    emptied.after(0.5s, note("used again"));
    wait(1s);
    for (const Action& answer : answers) answer();
    EXPECT_THAT(log, ElementsAre("answer", "used again"));
}

TEST_F(Lifetimes, AStepWhoseNodeHasGoneStillTakesItsTime) {
    Node& node = root.add();
    root.timeline().to(node, {.x = 100}, 1s).to(node, {.y = 5}, 1s).call(note("done"));
    wait(0.5s);
    node.remove();
    wait(1.4s);
    EXPECT_THAT(log, IsEmpty());
    wait(0.1s);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Lifetimes, FrameHandlersRunAfterTweensInTheOrderOfRegistration) {
    Task first = root.add().on_frame(note("first"));
    root.on_frame([&] {
        log.emplace_back("second");
        if (!first.active()) return;
        first.cancel();
        root.on_frame(note("third"));
    });
    root.after(kStep, note("timer"));
    wait(2 * kStep);
    EXPECT_THAT(log, ElementsAre("timer", "first", "second", "second", "third"));
}

TEST_F(Lifetimes, APurgeHaltsClipsAndEmittersButNotTweens) {
    const ParticleConfig config{.rate = 60, .life = {10}};
    auto& clip = root.add<Clip>(Frames(100, test_picture("frame")), 10);
    auto& emitter = root.add<Emitter>(config, test_picture("spark"));
    clip.play();
    emitter.start();
    clip.timeline().to({.x = 50}, 2s);
    wait(1s);
    const int particles = emitter.particle_count();

    stage.clock().purge_animations();
    wait(1s);
    EXPECT_EQ(clip.frame(), 10);
    EXPECT_EQ(emitter.particle_count(), particles);
    EXPECT_EQ(clip.position.x, 50);
}

}  // namespace
}  // namespace engine
