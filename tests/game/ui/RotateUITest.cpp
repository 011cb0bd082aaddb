/*
 * Checks that RotateUI turns clockwise at 150 degrees per second of game time, wraps its angle and
 * applies it in world space.
 */
#include <gtest/gtest.h>

#include "game/ui/RotateUI.h"
#include "game/ui/UiAnimationScene.h"

TEST(RotateUI, TurnsClockwiseAtItsSpeedInGameTimeAndSetsTheWorldAngle) {
    UiAnimationScene scene;
    eng::GameObject& parent = scene.runtime.CreateObject("Tilted");
    // Under a parent tilted by 20 degrees, an angle written as a local rotation would end up 20
    // degrees off in the world.
    parent.transform().localRotation = 20;
    eng::GameObject& object = scene.runtime.CreateObject("Spinner", &parent);
    RotateUI& spin = object.AddComponent<RotateUI>();
    scene.Frames(1);  // Start
    const float start = spin.angles.z;
    scene.Seconds(1);
    EXPECT_NEAR(spin.angles.z - start, -150, 0.5f);
    scene.Seconds(2);
    EXPECT_GT(spin.angles.z, -360) << "kept within a turn, sign of the dividend";
    EXPECT_LT(spin.angles.z, 0);
    // Three seconds at 150 make 450 degrees, more than a turn, so the angles are compared modulo
    // 360: -450 and -90 count as equal.
    EXPECT_NEAR(std::remainder(spin.angles.z - (start - 450), 360.0f), 0, 1);
    EXPECT_NEAR(object.transform().rotation(), spin.angles.z, 1e-3) << "world angle, whatever the parent's";
    scene.runtime.time().SetTimeScale(0);
    const float paused = spin.angles.z;
    scene.Seconds(1);
    EXPECT_EQ(spin.angles.z, paused);
}
