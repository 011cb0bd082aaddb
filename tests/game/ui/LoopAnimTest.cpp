/*
 * Drives LoopAnim on a bare animation scene and samples the scale or the sprite's alpha at chosen
 * moments of its cycle. The fixture builds the object inactive and the test activates it once the
 * fields are set, which starts the loop. The sample times are sums of the delay and the two phase
 * lengths, so changing those in Pulse means reworking them.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/ui/LoopAnim.h"
#include "game/ui/UiAnimationScene.h"

using eng::GameObject;

namespace {

class LoopAnimating : public ::testing::Test {
protected:
    // One cycle is 0.25 s from `from` to `to` and 0.5 s back, after a delay of 0.5 s in the
    // scaling loop. The object is returned still inactive so that a test can change fields before
    // the loop reads them.
    LoopAnim& Pulse(ELoop type) {
        GameObject& object = scene.Inactive("Pulse");
        object.AddComponent<eng::SpriteRenderer>().color.a = 0.9f;
        LoopAnim& loop = object.AddComponent<LoopAnim>();
        loop.loopType = type;
        loop.delay = 0.5f;
        loop.from = 1;
        loop.to = 2;
        loop.startDuration = 0.25f;
        loop.endDuration = 0.5f;
        return loop;
    }
    UiAnimationScene scene;
};

}  // namespace

TEST_F(LoopAnimating, TheScaleLoopWaitsThenPulsesBetweenItsEnds) {
    LoopAnim& loop = Pulse(ELoop::scaling);
    eng::Transform& t = loop.transform();
    // 3 lies outside the pulse's range of 1 to 2, so any write during the delay would show.
    t.localScale = {3, 3, 1};
    loop.gameObject().SetActive(true);
    scene.Seconds(0.45f);
    EXPECT_EQ(t.localScale.x, 3) << "untouched during the delay";
    // Samples one phase-length apart: peak, trough, peak, in game time.
    const float peaks[] = {0.05f + 0.25f, 0.5f, 0.25f};
    // With 0.45 s already gone, the samples fall at 0.75 s (delay plus rise, scale 2), 1.25 s
    // (back at 1) and 1.5 s (2 again).
    const float expected[] = {2, 1, 2};
    for (int i = 0; i < 3; ++i) {
        scene.Seconds(peaks[i]);
        EXPECT_NEAR(t.localScale.x, expected[i], 0.08f) << "phase " << i;
    }
    scene.runtime.time().SetTimeScale(0);
    const float frozen = t.localScale.x;
    scene.Seconds(0.3f);
    EXPECT_EQ(t.localScale.x, frozen) << "paused with the game";
}

TEST_F(LoopAnimating, DisablingStopsTheLoopAndEnablingStartsItOver) {
    LoopAnim& loop = Pulse(ELoop::scaling);
    loop.gameObject().SetActive(true);
    // 0.1 s into the rise, so the scale is stopped between its ends.
    scene.Seconds(0.6f);
    loop.SetEnabled(false);
    EXPECT_FALSE(loop.tweener.IsActive());
    const float stopped = loop.transform().localScale.x;
    scene.Seconds(0.5f);
    EXPECT_EQ(loop.transform().localScale.x, stopped);
    loop.SetEnabled(true);
    scene.Seconds(0.45f);
    EXPECT_EQ(loop.transform().localScale.x, stopped) << "the delay comes again";
    // 0.55 s after enabling, the new rise is only 0.05 s old out of 0.25 s, so the scale is still
    // close to 1.
    scene.Seconds(0.1f);
    EXPECT_LT(loop.transform().localScale.x, 1.5f) << "restarted from `from`";
}

TEST_F(LoopAnimating, TheFadeLoopPulsesFromTheSpritesOwnAlphaAndKeepsItsRange) {
    LoopAnim& loop = Pulse(ELoop::fading);
    loop.to = 0.1f;
    loop.gameObject().SetActive(true);
    const eng::SpriteRenderer& sprite = *loop.spriteRenderer;
    EXPECT_FLOAT_EQ(loop.from, 0.9f) << "no delay: the low end is the sprite's alpha";
    scene.Seconds(0.25f);
    EXPECT_NEAR(sprite.color.a, 0.1f, 0.05f);
    scene.Seconds(0.1f);
    loop.gameObject().SetActive(false);  // mid-phase, on the way back
    loop.gameObject().SetActive(true);
    // One full cycle after the restart the alpha must be back at 0.9. If the restart took its
    // range from the half-returned alpha, the pulse would end lower and shrink with every
    // interruption.
    scene.Seconds(0.25f + 0.5f);
    EXPECT_NEAR(sprite.color.a, 0.9f, 0.05f) << "a stop mid-phase does not narrow the pulse";
}
