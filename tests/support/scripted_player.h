#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/basics.h"
#include "engine/program.h"
#include "support/fake_device.h"

namespace zibbo::test {

/// Plays a program on the virtual clock, through the same pointer events and hit test as a person.
/// What it cannot do in the time given, it throws as std::runtime_error.
class ScriptedPlayer {
public:
    static constexpr Seconds kPatience = 30s;

    ScriptedPlayer(engine::Program& program, FakeDevice& device)
        : program_(program), device_(device) {}

    void step();
    void wait(Seconds duration);
    void wait_until(const std::function<bool()>& condition, Seconds patience = kPatience);
    /// Minimises the game for that long.
    void go_away(std::chrono::milliseconds duration);
    /// Renders the stage; false when nothing had changed.
    bool look();

    void hover(Vec2 point);
    void press(Vec2 point);
    void release(Vec2 point);
    /// A finger's tap. It takes no time.
    void tap(Vec2 point);
    /// Waits until a picture whose name begins so can be seen and touched, and taps its centre.
    void tap(std::string_view picture, Seconds patience = kPatience);
    /// One step passes after each of the moves.
    void drag(Vec2 from, Vec2 to, int moves = 4);

    /// The images on the stage, bottom first, whose picture's name begins so and that are neither
    /// hidden, transparent nor flat. Others may cover them.
    std::vector<Image*> visible(std::string_view picture) const;
    bool sees(std::string_view picture) const { return !visible(picture).empty(); }
    /// The topmost of those that a touch at its centre would reach.
    Image* touchable(std::string_view picture) const;
    /// The texts that show in the same sense, bottom first.
    std::vector<std::string> texts() const;
    bool reads(std::string_view text) const;

private:
    void send(engine::PointerEvent::Kind kind, Vec2 point);

    engine::Program& program_;
    FakeDevice& device_;
};

Vec2 centre_on_stage(const Node& node);

/// Everything that a screen could leak.
struct Census {
    int nodes = 0;
    int emitters = 0;
    int tweens = 0;
    int animations = 0;
    int frame_handlers = 0;

    static Census of(Stage& stage);
    bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Census& census);

}  // namespace zibbo::test
