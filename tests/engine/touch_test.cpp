#include <numbers>

#include "engine/display/button.h"
#include "engine/stage_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Kind = PointerEvent::Kind;

struct Touches : OnStage {
    Node& listen(Node& node, const std::string& name) {
        node.on_touch([this, name](const Touch& touch) {
            constexpr const char* kPhases[] = {"began", "moved", "ended", "hover", "left"};
            log.push_back(name + ' ' + kPhases[static_cast<int>(touch.phase)]);
        });
        return node;
    }
    void send(Kind kind, Vec2 point) { stage.pointer({kind, point}); }

    Node& parent = listen(root.add(), "parent");
    Node& a = listen(add_box(parent, {0, 0}), "a");
    Node& b = listen(add_box(parent, {200, 0}), "b");
};

TEST_F(Touches, TheHitTestSeesThroughTransformsAndPastWhatCannotBeTouched) {
    parent.set({.x = 500, .y = 500, .scale_x = -2, .scale_y = 2, .rotation = std::numbers::pi / 2});
    a.centre_pivot();
    EXPECT_EQ(stage.hit_test({590, 410}), &a);
    EXPECT_EQ(stage.hit_test({610, 500}), nullptr);
    EXPECT_EQ(stage.hit_test({400, 50}), &b);

    Node& cover = root.add();
    Node& veil = add_box(cover, {}, stage.size()).set({.alpha = 0});
    EXPECT_EQ(stage.hit_test({500, 500}), &veil);
    cover.touchable = false;
    EXPECT_EQ(stage.hit_test({500, 500}), &a);
    Node& panel = add_box(stage.overlay(), {}, stage.size());
    EXPECT_EQ(stage.hit_test({500, 500}), &panel);
    panel.scale.y = 0;
    a.visible = false;
    EXPECT_EQ(stage.hit_test({500, 500}), nullptr);
}

TEST_F(Touches, HoverBubblesAndOnlyTheNodesThatItLeavesHearOfThat) {
    send(Kind::move, {50, 50});
    send(Kind::move, {250, 50});
    send(Kind::gone, {});
    EXPECT_THAT(log, ElementsAre("a hover", "parent hover", "a left", "b hover", "parent hover",
                                 "b left", "parent left"));
}

TEST_F(Touches, ATouchStaysWithTheNodeOnWhichItBegan) {
    send(Kind::down, {50, 50});
    send(Kind::move, {250, 50});
    send(Kind::up, {250, 50});
    EXPECT_THAT(log, ElementsAre("a began", "parent began", "a moved", "parent moved", "a ended",
                                 "parent ended", "a left"));
}

TEST_F(Touches, NoOtherNodeInheritsTheTouchOfOneThatGoesAway) {
    send(Kind::down, {50, 50});
    a.remove();
    b.position = {};
    stage.step();
    log.clear();
    send(Kind::move, {60, 50});
    send(Kind::up, {60, 50});
    EXPECT_THAT(log, ElementsAre("parent moved", "parent ended"));
}

TEST_F(Touches, APressThatIsCutOffOrLockedOutDoesNotActAndReleasesItsButton) {
    const Texture up = test_picture("up");
    const Texture down = test_picture("down");
    Node& prompt = root.add();
    auto& button = prompt.add<Button>(ButtonLook{.up = up, .down = down});
    button.on_first_tap(note("tapped"));

    for (const bool locked_out : {true, false}) {
        send(Kind::down, {5, 5});
        EXPECT_EQ(button.texture, down);
        prompt.touchable = !locked_out;
        if (!locked_out) send(Kind::gone, {});
        send(Kind::up, {5, 5});
        EXPECT_EQ(button.texture, up);
        prompt.touchable = true;
    }
    EXPECT_EQ(std::ranges::count(log, "tapped"), 0);

    for (int tap = 0; tap < 2; ++tap) {
        send(Kind::down, {5, 5});
        send(Kind::up, {5, 5});
    }
    EXPECT_EQ(std::ranges::count(log, "tapped"), 1);
}

}  // namespace
}  // namespace engine
