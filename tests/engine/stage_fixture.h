#pragma once

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/display/image.h"
#include "engine/display/stage.h"
#include "support/fake_device.h"

namespace engine {

using namespace std::chrono_literals;

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P(IsNear, point, "") {
    return (arg - point).length() < 0.5f;
}

inline Texture test_picture(std::string name, Vec2 size = {10, 10}, int atlas = 1) {
    return Texture(
        std::make_shared<Picture>(Picture{std::move(name),
                                          std::make_shared<AtlasId>(static_cast<AtlasId>(atlas)),
                                          {{0, 0}, {1, 1}},
                                          {{}, size},
                                          size}));
}

class OnStage : public testing::Test {
protected:
    void wait(Seconds time) {
        for (long steps = std::lround(time / kStep); steps > 0; --steps) stage.step();
    }

    static Node& add_box(Node& parent, Vec2 position = {}, Vec2 size = {100, 100}) {
        return parent.add<Rectangle>(size, kWhite).set({.position = position});
    }

    Action note(const std::string& word) {
        return [this, word] { log.push_back(word); };
    }

    const DrawList& frame() {
        stage.render(renderer);
        return renderer.last_frame;
    }

    zibbo::test::RecordingRenderer renderer;
    std::vector<std::string> log;
    Stage stage{{1000, 1000}, 1};
    Node& root = stage.root();
};

}  // namespace engine
