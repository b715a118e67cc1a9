#include "engine/render/stage_fit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StageFit, ShowsTheStageWholeInItsShapeBetweenEqualMarginsOfWholePixels) {
    const struct {
        const char* what;
        Vec2 surface;
        float scale;
        Rect area;
    } cases[] = {
        {"wider", {1000, 400}, 1 / 3.f, {{159, 0}, {841, 400}}},
        {"taller", {512, 600}, 0.25f, {{0, 150}, {512, 450}}},
        {"of its shape", {2048, 1200}, 1, {{0, 0}, {2048, 1200}}},
        {"of a dense display", {2000, 600}, 0.5f, {{488, 0}, {1512, 600}}},
        {"an odd pixel wider", {1001, 400}, 1 / 3.f, {{159, 0}, {842, 400}}},
    };
    const Vec2 stage{2048, 1200};
    for (const auto& test : cases) {
        const StageFit fit = StageFit::of(stage, test.surface);
        EXPECT_FLOAT_EQ(fit.scale, test.scale) << test.what;
        EXPECT_EQ(fit.area(), test.area) << test.what;
        EXPECT_EQ(fit.to_surface({}), test.area.min) << test.what;
        const Vec2 far_corner = fit.to_surface(stage);
        EXPECT_NEAR(far_corner.x, test.area.max.x, 1) << test.what;
        EXPECT_NEAR(far_corner.y, test.area.max.y, 1) << test.what;
        const Vec2 point{700, 300};
        EXPECT_NEAR(fit.to_stage(fit.to_surface(point)).x, point.x, 1e-3f) << test.what;
        EXPECT_NEAR(fit.to_stage(fit.to_surface(point)).y, point.y, 1e-3f) << test.what;
    }
}

}  // namespace
}  // namespace engine
