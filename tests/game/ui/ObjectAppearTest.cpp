/*
 * Checks the entrance animation of ObjectAppear: where it starts, how it eases, where it rests,
 * and which callbacks and events it fires. The fixture prepares an inactive prompt with a known
 * rest pose, and the tests start the entrance by activating it or by calling Appear. Time is
 * stepped by hand, so each expectation belongs to a definite point of the 0.5 s duration.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/ui/ObjectAppear.h"
#include "game/ui/UiAnimationScene.h"

using eng::GameObject;
using eng::Vec3;

namespace {

class ObjectAppearing : public ::testing::Test {
protected:
    // A half-transparent prompt resting at (2, 1), turned 30 degrees, that
    // pops up to scale 1.5 from below while fading in.
    ObjectAppear& Prompt(bool playOnAwake = true) {
        // Built inactive, so that the rest pose, the sprite and the entries are all in place
        // before enabling can play the entrance.
        GameObject& object = scene.Inactive("Prompt");
        object.transform().localPosition = {2, 1};
        object.transform().localRotation = 30;
        object.AddComponent<eng::SpriteRenderer>().color.a = 0.8f;
        ObjectAppear& appear = object.AddComponent<ObjectAppear>();
        appear.duration = 0.5f;
        appear.fading = true;
        appear.playOnAwake = playOnAwake;
        appear.scaleTarget = {1.5f, 1.5f, 1};
        // The vectors describe the start of the entrance. Scale begins at 0 and grows to
        // scaleTarget, and move is an offset from the rest position, so (2, 1) with (0, -1) starts
        // at (2, 0).
        appear.anims = {UiAnimationScene::Entry(EAppearType::scale, {0, 0, 1}),
                        UiAnimationScene::Entry(EAppearType::move, {0, -1, 0}),
                        UiAnimationScene::Entry(EAppearType::rotate, {0, 0, -60})};
        return appear;
    }
    // The fixture doesn't set sr; the component takes the sprite itself, so call this only after
    // the object has been activated.
    static float Alpha(const ObjectAppear& a) { return a.sr->color.a; }

    UiAnimationScene scene;
};

}  // namespace

TEST_F(ObjectAppearing, EnablingPlaysTheEntranceToTheRestPose) {
    ObjectAppear& appear = Prompt();
    // The event activates this flag object, so its active state tells whether the event has fired.
    GameObject& finished = scene.Flag("Finished");
    UiAnimationScene::WireTo(appear.onFinishEvt, finished);
    appear.gameObject().SetActive(true);
    ASSERT_TRUE(appear.sr) << "takes the object's sprite";
    EXPECT_EQ(Alpha(appear), 0);
    EXPECT_EQ(appear.transform().localPosition, (Vec3{2, 0}));
    scene.Seconds(0.25f);
    // Half of the duration squared is 0.25, and a quarter of the sprite's own alpha of 0.8 is 0.2.
    EXPECT_NEAR(Alpha(appear), 0.2f, 0.03f) << "in-quad: a quarter of the way at half time";
    scene.Seconds(0.3f);
    EXPECT_TRUE(finished.activeSelf());
    EXPECT_FLOAT_EQ(Alpha(appear), 0.8f);
    EXPECT_EQ(appear.transform().localScale, (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(appear.transform().localPosition, (Vec3{2, 1}));
    EXPECT_EQ(appear.transform().localRotation, 30);
}

TEST_F(ObjectAppearing, WhilePausedTheEntriesPlayButTheFadeWaits) {
    ObjectAppear& appear = Prompt();
    scene.runtime.time().SetTimeScale(0);
    appear.gameObject().SetActive(true);
    scene.Seconds(0.6f);
    // The 0.5 s entries have finished although game time never moved, so they run on unscaled
    // time.
    EXPECT_EQ(appear.transform().localScale, (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(Alpha(appear), 0) << "the sprite's fade follows the time scale";
}

TEST_F(ObjectAppearing, AppearMidEntranceRestartsItAndDropsTheOldCallback) {
    ObjectAppear& appear = Prompt(false);
    appear.anims = {UiAnimationScene::Entry(EAppearType::scale, {0, 0, 1})};
    appear.gameObject().SetActive(true);
    EXPECT_EQ(appear.transform().localScale, (Vec3{1, 1, 1})) << "playOnAwake off: nothing on enable";
    int first = 0, second = 0;
    appear.Appear([&] { ++first; }, 0);
    scene.Seconds(0.25f);
    appear.Appear([&] { ++second; }, 0);
    EXPECT_EQ(appear.transform().localScale.x, 0);
    // 0.55 s after the first call the old tween would have ended and set the scale to 1.5, while
    // the new one is only 0.3 s into its 0.5 s. A scale below 1.5 therefore shows that the old
    // tween was dropped, and its callback must not run either.
    scene.Seconds(0.3f);
    EXPECT_LT(appear.transform().localScale.x, 1.5f) << "the old tween does not finish it early";
    scene.Seconds(0.3f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(appear.transform().localScale.x, 1.5f);
}

TEST_F(ObjectAppearing, ARandomDelayStaysWithinTheGivenOne) {
    ObjectAppear& appear = Prompt();
    appear.appearDelay = 0.5f;
    appear.randomDelay = true;
    GameObject& started = scene.Flag("Started");
    UiAnimationScene::WireTo(appear.onStartEvt, started);
    appear.gameObject().SetActive(true);
    int frames = 0;
    // The limit of 120 frames ends the loop even if the event never fires; the check below then
    // fails.
    while (!started.activeSelf() && frames < 120) {
        scene.Frames(1);
        ++frames;
    }
    // A delay of 0.5 s is 30 frames, with one more for the frame in which the start is noticed.
    EXPECT_LE(frames, 31);
}
