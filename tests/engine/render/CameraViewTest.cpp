#include <gtest/gtest.h>

#include "engine/render/CameraView.h"

namespace eng {
namespace {

class CameraViewShapes : public testing::TestWithParam<Vec2Int> {};

TEST_P(CameraViewShapes, WorldAndScreenRoundTrip) {
    const CameraView camera{{3.5f, -1.25f}, 5.4f, GetParam()};
    const float ppu = camera.PixelsPerUnit();
    EXPECT_FLOAT_EQ(ppu, GetParam().y / 10.8f);
    // The visible width follows the window's shape.
    EXPECT_FLOAT_EQ(camera.HalfExtents().x * 2, 10.8f * GetParam().x / GetParam().y);

    const Vec2 centre = camera.WorldToScreen(camera.position);
    EXPECT_FLOAT_EQ(centre.x, GetParam().x / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, GetParam().y / 2.0f);
    // y up in the world is y down on screen.
    const Vec2 above = camera.WorldToScreen(camera.position + Vec2{1, 1});
    EXPECT_NEAR(above.x - centre.x, ppu, 1e-3f);
    EXPECT_NEAR(above.y - centre.y, -ppu, 1e-3f);
    // The top-left pixel corner is the visible area's top-left corner.
    const Vec2 topLeft = camera.ScreenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, camera.position.x - camera.HalfExtents().x, 1e-4f);
    EXPECT_NEAR(topLeft.y, camera.position.y + 5.4f, 1e-4f);

    for (const Vec2 world : {Vec2{0, 0}, Vec2{-9.6f, 5.4f}, Vec2{12.3f, -7.7f}}) {
        const Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(world));
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraViewShapes, testing::Values(Vec2Int{1600, 740}, Vec2Int{1080, 1920}));

}  // namespace
}  // namespace eng
