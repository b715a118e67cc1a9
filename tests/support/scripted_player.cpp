/*
 * Drives a program by virtual time and pointer events, and reads what shows from the node tree.
 * Time moves on only in step() and go_away(), so a touch by itself takes none. Searches go through
 * the root before the overlay and parents before children; a later find therefore lies higher, and
 * touchable() starts from the end. Census counts the same two trees, together with the lanes of
 * the stage's clock.
 */
#include "support/scripted_player.h"

#include <ostream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/display/image.h"
#include "engine/display/stage.h"
#include "engine/particles/emitter.h"
#include "engine/text/text.h"

namespace zibbo::test {
namespace {

using Kind = engine::PointerEvent::Kind;

template <class T>
void gather_shown(Node& node, std::vector<T*>& found) {
    // Returning here drops the whole branch, since nothing below a hidden, transparent or flat
    // node can show.
    if (!node.visible || node.alpha <= 0 || node.scale.x == 0 || node.scale.y == 0) return;
    if (auto* match = dynamic_cast<T*>(&node)) {
        // A match that lies off the stage is left out, but its children are still searched, as
        // they may reach onto it.
        if (node.stage_transform().of_rect(node.bounds()).overlaps({{}, node.stage().size()}))
            found.push_back(match);
    }
    for (const auto& child : node.children()) gather_shown(*child, found);
}

template <class T>
std::vector<T*> shown(Stage& stage) {
    std::vector<T*> found;
    gather_shown(stage.root(), found);
    gather_shown(stage.overlay(), found);
    return found;
}

// Hidden nodes count as well, unlike in gather_shown().
void count(const Node& node, Census& census) {
    ++census.nodes;
    if (dynamic_cast<const Emitter*>(&node)) ++census.emitters;
    for (const auto& child : node.children()) count(*child, census);
}

}  // namespace

void ScriptedPlayer::step() {
    // The clock moves first, so that the program already finds the new time in this step.
    device_.runtime.time += std::chrono::round<std::chrono::microseconds>(engine::kStep);
    program_.step();
}

void ScriptedPlayer::wait(Seconds duration) {
    // Rounded to whole steps: less than half a step is no wait at all.
    for (long steps = std::lround(duration / engine::kStep); steps > 0; --steps) step();
}

void ScriptedPlayer::wait_until(const std::function<bool()>& condition, Seconds patience) {
    // The condition is tried before the first step and again after the last, so one that comes
    // true just as patience runs out still passes.
    for (Seconds waited{}; !condition(); waited += engine::kStep) {
        if (waited >= patience)
            throw std::runtime_error(fmt::format("still waiting after {} s", patience.count()));
        step();
    }
}

void ScriptedPlayer::go_away(std::chrono::milliseconds duration) {
    // The pointer leaves before the game is deactivated, and the time away passes in one jump,
    // without steps.
    send(Kind::gone, {});
    program_.handle_deactivate();
    device_.runtime.time += duration;
    program_.handle_activate();
}

bool ScriptedPlayer::look() {
    return program_.stage().render(*device_.screen);
}

void ScriptedPlayer::send(Kind kind, Vec2 point) {
    program_.stage().pointer({kind, point});
}

void ScriptedPlayer::hover(Vec2 point) {
    send(Kind::move, point);
}

void ScriptedPlayer::press(Vec2 point) {
    send(Kind::down, point);
}

void ScriptedPlayer::release(Vec2 point) {
    send(Kind::up, point);
    // A lifted finger does not stay to hover, so the pointer goes too.
    send(Kind::gone, point);
}

void ScriptedPlayer::tap(Vec2 point) {
    press(point);
    release(point);
}

void ScriptedPlayer::tap(std::string_view picture, Seconds patience) {
    // Even with no patience the picture is looked for once before this throws.
    for (Seconds waited{}; waited <= patience; waited += engine::kStep) {
        if (const Image* image = touchable(picture)) return tap(centre_on_stage(*image));
        step();
    }
    throw std::runtime_error(fmt::format("there is no {} to tap", picture));
}

void ScriptedPlayer::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    for (int i = 1; i <= moves; ++i) {
        // Four moves go to 1/4, 1/2, 3/4 and all of the way, so the last one ends on the point of
        // release.
        send(Kind::move, engine::mix(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        step();
    }
    release(to);
}

std::vector<Image*> ScriptedPlayer::visible(std::string_view picture) const {
    std::vector<Image*> images = shown<Image>(program_.stage());
    std::erase_if(images,
                  [picture](Image* one) { return !one->texture.name().starts_with(picture); });
    return images;
}

Image* ScriptedPlayer::touchable(std::string_view picture) const {
    const std::vector<Image*> images = visible(picture);
    for (auto image = images.rbegin(); image != images.rend(); ++image) {
        const Vec2 centre = centre_on_stage(**image);
        // A picture can show at the edge of the stage while its centre, where the tap would go,
        // lies outside.
        if (!Rect{{}, kStageSize}.contains(centre)) continue;
        // The hit may be a node within the picture, so its parents are climbed. If the climb does
        // not meet the picture, something else takes the touch, and the next one down is tried.
        for (const Node* hit = program_.stage().hit_test(centre); hit; hit = hit->parent())
            if (hit == *image) return *image;
    }
    return nullptr;
}

std::vector<std::string> ScriptedPlayer::texts() const {
    std::vector<std::string> texts;
    for (const Text* field : shown<Text>(program_.stage())) texts.push_back(field->text());
    return texts;
}

bool ScriptedPlayer::reads(std::string_view text) const {
    return std::ranges::count(texts(), text) > 0;
}

Vec2 centre_on_stage(const Node& node) {
    // An image is measured by its texture: one of 80 by 40 has its centre at (40, 20) before the
    // stage transform.
    const auto* image = dynamic_cast<const Image*>(&node);
    return node.stage_transform().of_point(image ? image->texture.size() / 2
                                                 : node.bounds().centre());
}

Census Census::of(Stage& stage) {
    using Lane = engine::Clock::Lane;
    Census census{.tweens = stage.clock().count(Lane::tweens),
                  .animations = stage.clock().count(Lane::animations),
                  .frame_handlers = stage.clock().count(Lane::frame_handlers)};
    count(stage.root(), census);
    count(stage.overlay(), census);
    return census;
}

std::ostream& operator<<(std::ostream& out, const Census& census) {
    return out << fmt::format("{} nodes, {} emitters, {} tweens, {} animations, {} frame handlers",
                              census.nodes, census.emitters, census.tweens, census.animations,
                              census.frame_handlers);
}

}  // namespace zibbo::test
