/*
 * Drives UIAppear through entrances, exits, interruptions, copying and loading from scene data on
 * a headless runtime that steps in frames of 1/60 s. Panel builds the element inactive with its
 * fields filled in, and switching it on starts the entrance. Time passes only when a test calls
 * Frames or Seconds, so the expected values follow from counting frames. The checks read the live
 * scale, anchored position, rotation and canvas group alpha, which are what the tweens write.
 */
#include <gtest/gtest.h>

#include "engine/scene/AssetLibrary.h"
#include "game/ui/UIAppear.h"
#include "game/ui/UiAnimationScene.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

namespace {

class UIAppearing : public ::testing::Test {
protected:
    // A panel element at rest at (40, 20) that grows, rises 100 units and
    // turns a quarter on its way in.
    UIAppear& Panel(float appearDelay, float duration, bool fading) {
        // The element has to stay inactive until the fields below are set, because enabling it
        // starts the entrance at once with whatever delay, duration and entries it holds.
        GameObject& object = scene.Element("Panel", {40, 20});
        UIAppear& ui = object.AddComponent<UIAppear>();
        ui.appearDelay = appearDelay;
        ui.duration = duration;
        ui.closeDuration = 0.25f;
        ui.fading = fading;
        // The scale and rotate entries hold the starting value itself, while the move entry is an
        // offset from the rest position: (40, 20) with (0, -100) starts at (40, -80).
        ui.anims = {UiAnimationScene::Entry(EAppearType::scale, {0, 0, 1}),
                    UiAnimationScene::Entry(EAppearType::move, {0, -100, 0}),
                    UiAnimationScene::Entry(EAppearType::rotate, {0, 0, 90})};
        return ui;
    }
    static Vec2 Pos(const UIAppear& ui) { return ui.gameObject().GetComponent<eng::RectTransform>()->anchoredPosition; }
    static float Alpha(const UIAppear& ui) { return ui.canvasGroup->alpha; }

    UiAnimationScene scene;
};

}  // namespace

TEST_F(UIAppearing, EnablingPlaysTheEntranceInRealTimeEvenWhenPaused) {
    // Both passes expect the same frame counts; at time scale 0 a tween on scaled time would stay
    // at its start values.
    for (float timeScale : {1.0f, 0.0f}) {
        scene.runtime.time().SetTimeScale(timeScale);
        UIAppear& ui = Panel(0.2f, 0.5f, false);
        GameObject& started = scene.Flag("Started");
        GameObject& finished = scene.Flag("Finished");
        UiAnimationScene::WireTo(ui.onStartEvt, started);
        UiAnimationScene::WireTo(ui.onFinishEvt, finished);
        ui.gameObject().SetActive(true);
        ASSERT_TRUE(ui.canvasGroup) << "a canvas group is added when the object has none";

        // Ten frames are about 0.17 s, still short of the 0.2 s delay, which ends after twelve.
        scene.Frames(10);  // within the delay: pre-placed and hidden
        EXPECT_EQ(Alpha(ui), 0);
        EXPECT_EQ(ui.transform().localScale, (Vec3{0, 0, 1}));
        EXPECT_EQ(Pos(ui), (Vec2{40, -80}));
        EXPECT_EQ(ui.transform().localRotation, 90);
        EXPECT_FALSE(started.activeSelf());

        // Frame 13 is just past the delay. A linear tween of 0.5 s gains 1/30 of the scale a
        // frame, so the bounds of 0 and 0.2 leave a few frames of slack.
        scene.Frames(3);  // the tweens have started
        EXPECT_TRUE(started.activeSelf());
        EXPECT_EQ(Alpha(ui), 1) << "without fading it is opaque from the first frame of its tweens";
        EXPECT_GT(ui.transform().localScale.x, 0);
        EXPECT_LT(ui.transform().localScale.x, 0.2f);
        EXPECT_FALSE(finished.activeSelf());

        // Thirty more frames make 43, one past the 42 that the delay and duration take together.
        scene.Seconds(0.5f);
        EXPECT_TRUE(finished.activeSelf()) << "time scale " << timeScale;
        EXPECT_EQ(ui.transform().localScale, (Vec3{1, 1, 1}));
        EXPECT_EQ(Pos(ui), (Vec2{40, 20}));
        EXPECT_EQ(ui.transform().localRotation, 0);
        scene.runtime.Destroy(&ui.gameObject());
        scene.runtime.Destroy(&started);
        scene.runtime.Destroy(&finished);
        scene.Frames(1);
    }
}

TEST_F(UIAppearing, AFadeReachesFullOpacityAtHalfTheDuration) {
    UIAppear& ui = Panel(0, 0.5f, true);
    ui.gameObject().SetActive(true);
    EXPECT_EQ(Alpha(ui), 0);
    // Seconds rounds 7.5 frames up to 8, so 8 of the fade's 15 frames have run and alpha is near
    // 0.53. The tolerance of 0.07 allows for one frame either way, and the second call brings the
    // total to 16, past the end.
    scene.Seconds(0.125f);
    EXPECT_NEAR(Alpha(ui), 0.5f, 0.07f);
    scene.Seconds(0.125f);
    EXPECT_NEAR(Alpha(ui), 1, 1e-5);
}

TEST_F(UIAppearing, ExitHidesThenTweensBackAndCallsBack) {
    struct Case {
        bool fading;
        bool disable;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        UIAppear& ui = Panel(0, 0.25f, c.fading);
        ui.gameObject().SetActive(true);
        // Twice the entrance's duration, so that the exit begins from the rest pose.
        scene.Seconds(0.5f);
        int closed = 0;
        ui.Close([&] { ++closed; }, c.disable, 0.1f);
        // Four frames are under the 0.1 s delay; three more make seven, one past its end at six. A
        // fade over 0.25 s has then lost about 1/15 of its alpha, hence the bounds of 0.5 and 1.
        scene.Frames(4);
        EXPECT_EQ(Alpha(ui), 1) << "the delay comes first";
        scene.Frames(3);
        if (c.fading) {
            EXPECT_GT(Alpha(ui), 0.5f) << "fades over closeDuration";
            EXPECT_LT(Alpha(ui), 1);
        } else {
            EXPECT_EQ(Alpha(ui), 0) << "gone in the frame the exit starts";
            // Without fading the callback comes as the panel vanishes, not when its tweens have
            // run back. The same count after the next wait shows that it isn't called a second
            // time.
            EXPECT_EQ(closed, 1);
        }
        scene.Seconds(0.3f);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Alpha(ui), 0);
        EXPECT_EQ(ui.gameObject().activeSelf(), !c.disable);
        // Deactivating an object kills its tweens, so the end pose can be relied on only for a
        // panel that stays active.
        if (!c.disable) {
            EXPECT_EQ(ui.transform().localScale, (Vec3{0, 0, 1})) << "the exit ends where the entrance starts";
            EXPECT_EQ(Pos(ui), (Vec2{40, -80}));
            EXPECT_EQ(ui.transform().localRotation, 90);
        }
        scene.runtime.Destroy(&ui.gameObject());
        scene.Frames(1);
    }
}

TEST_F(UIAppearing, CloseOnAnInactiveObjectDoesNothing) {
    UIAppear& ui = Panel(0, 0.25f, false);
    int closed = 0;
    // Neither way of closing may start anything on an inactive panel. The half second that follows
    // is twice the duration, enough for a late callback to show up.
    ui.Close([&] { ++closed; }, true, 0);
    ui._Close(false);
    scene.Seconds(0.5f);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(ui.gameObject().activeSelf());
}

// Enabling applies the move offset to the position the panel has at that moment, not to its rest
// position. The first entrance starts at 20 - 100 = -80 and the exit returns there, so the next
// one starts at -80 - 100 = -180. The target is still the recorded rest position, so the panel
// ends at (40, 20) either way.
TEST_F(UIAppearing, AMoveReenteredAfterAnExitStartsTwiceAsFarAndStillEndsAtRest) {
    UIAppear& ui = Panel(0, 0.25f, false);
    ui.anims = {UiAnimationScene::Entry(EAppearType::move, {0, -100, 0})};
    GameObject& parent = scene.runtime.CreateObject("Root");
    ui.gameObject().SetParent(&parent);
    ui.gameObject().SetActive(true);
    scene.Seconds(0.5f);
    ui.Close(nullptr, false, 0);
    scene.Seconds(0.5f);
    EXPECT_EQ(Pos(ui), (Vec2{40, -80}));
    // Toggling the parent disables and enables the panel through the hierarchy, with no call on
    // the panel itself.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Pos(ui), (Vec2{40, -180}));
    scene.Seconds(0.5f);
    EXPECT_EQ(Pos(ui), (Vec2{40, 20}));
}

TEST_F(UIAppearing, HiddenMidEntranceItStartsOverWhenShownAgain) {
    UIAppear& ui = Panel(0, 0.5f, false);
    ui.gameObject().SetActive(true);
    scene.Seconds(0.25f);
    ui.gameObject().SetActive(false);
    // Read after the panel is hidden, so any later change would have to come from a tween that
    // survived.
    const float halfway = ui.transform().localScale.x;
    scene.Seconds(0.5f);
    EXPECT_EQ(ui.transform().localScale.x, halfway) << "its tweens died with it";
    ui.gameObject().SetActive(true);
    // Enabling puts the scale back to its start value at once, before any frame runs; the entrance
    // doesn't resume from halfway.
    EXPECT_EQ(ui.transform().localScale.x, 0);
    scene.Seconds(0.6f);
    EXPECT_EQ(ui.transform().localScale.x, 1);
}

TEST_F(UIAppearing, AppearOnAnInactiveObjectPlaysOneEntranceThenTheCallback) {
    UIAppear& ui = Panel(0, 0.25f, false);
    ui.anims = {UiAnimationScene::Entry(EAppearType::move, {0, -100, 0})};
    int shown = 0;
    // Appear switches the object on, and that alone plays the entrance. If Appear played another
    // one itself, the offset would be applied twice and the panel would start at -180.
    ui.Appear([&] { ++shown; }, 0.2f);
    EXPECT_TRUE(ui.gameObject().activeSelf());
    EXPECT_EQ(Pos(ui), (Vec2{40, -80})) << "the offset is applied once";
    // The entrance takes 0.25 s and the callback waits 0.2 s more, so it is due at 0.45 s. The
    // checks fall either side of that, at 0.35 s and 0.55 s.
    scene.Seconds(0.35f);
    EXPECT_EQ(shown, 0) << "the callback waits its delay after the entrance";
    scene.Seconds(0.2f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Pos(ui), (Vec2{40, 20}));
}

TEST_F(UIAppearing, ACopyOfAShowingElementLeavesTheOriginalsTweensAlone) {
    UIAppear& ui = Panel(0, 0.5f, false);
    ui.gameObject().SetActive(true);
    scene.Seconds(0.1f);
    GameObject& copy = scene.runtime.Instantiate(ui.gameObject());
    // Disabling the copy ends its tweens. If it shared the original's, the original would stop
    // part way instead of reaching its rest pose.
    copy.SetActive(false);
    scene.Seconds(0.5f);
    EXPECT_EQ(ui.transform().localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(Pos(ui), (Vec2{40, 20}));
}

TEST_F(UIAppearing, EntriesLoadFromSceneDataWithEasesAndCurves) {
    scene.content.Write("prefabs/panel.json", R"({
        "name": "Panel",
        "components": [
          {"type": "RectTransform", "anchoredPosition": [0, 10]},
          {"type": "UIAppear", "appearDelay": 0, "duration": 1, "closeDuration": 0.3,
           "anims": [{"appearType": "scale", "ease": "None", "startValue": [0, 0, 1],
                      "appearAC": {"keys": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 1, 0, 0]]}},
                     {"appearType": "move", "ease": "OutBack", "closeEase": "InQuad", "startValue": [0, -50]}]}]})");
    // No call activates this panel: the instantiated prefab is active already, so its entrance
    // starts here.
    GameObject& panel = scene.runtime.Instantiate(scene.runtime.assets().Prefab("prefabs/panel"));
    const UIAppear* ui = panel.GetComponent<UIAppear>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->anims.size(), 2u);
    EXPECT_EQ(ui->anims[1].ease, eng::Ease::OutBack);
    EXPECT_EQ(ui->anims[1].closeEase, eng::Ease::InQuad);
    // The rest position is recorded before the move offset is applied, so y is 10 and not 10 - 50
    // = -40.
    EXPECT_EQ(ui->originPos, (Vec3{0, 10, 0}));
    // Half of the one-second duration. The curve's middle key already has the value 1, and the
    // move has climbed from -40 to beyond its target of 10.
    scene.Seconds(0.5f);
    EXPECT_NEAR(panel.transform().localScale.x, 1, 1e-5) << "the curve has risen fully at half time";
    EXPECT_GT(panel.GetComponent<eng::RectTransform>()->anchoredPosition.y, 10) << "OutBack overshoots";
}
