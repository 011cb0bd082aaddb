/*
 * Checks how a panel opens and closes together with its animated elements. Opening activates the
 * panel and plays the entrances; closing waits out its delay, plays the exits, and hides the panel
 * when the longest has ended. The panel's three events are wired to flag objects that become
 * active when raised, so a test steps time and looks at which flags are on.
 */
#include <gtest/gtest.h>

#include "game/ui/ClosePanel.h"
#include "game/ui/UiAnimationScene.h"

using eng::GameObject;

namespace {

// A panel with two elements whose exits last 0.2 s and 0.4 s.
class ClosingPanel : public ::testing::Test {
protected:
    ClosingPanel() {
        GameObject& root = scene.Inactive("Panel");
        panel = &root.AddComponent<ClosePanel>();
        for (float closeDuration : {0.2f, 0.4f}) {
            GameObject& element = scene.Element("Element", {0, 0}, &root);
            element.SetActive(true);
            UIAppear& ui = element.AddComponent<UIAppear>();
            ui.duration = 0.25f;
            ui.closeDuration = closeDuration;
            ui.anims = {UiAnimationScene::Entry(EAppearType::scale, {0, 0, 1})};
            panel->uIAppears.emplace_back(&ui);
        }
        UiAnimationScene::WireTo(panel->onOpenEvt, opened);
        UiAnimationScene::WireTo(panel->onStartCloseEvt, closing);
        UiAnimationScene::WireTo(panel->onCloseEvt, closed);
    }
    GameObject& Root() { return panel->gameObject(); }
    UIAppear& Ui(int i) { return *panel->uIAppears[size_t(i)]; }

    // Must be declared before the three flags below, because their initialisers call it and
    // members are initialised in the order of declaration.
    UiAnimationScene scene;
    ClosePanel* panel = nullptr;
    GameObject& opened = scene.Flag("Opened");
    GameObject& closing = scene.Flag("Closing");
    GameObject& closed = scene.Flag("Closed");
};

}  // namespace

TEST_F(ClosingPanel, ClosingPlaysTheExitsThenHidesThePanelAndRaisesItsEvents) {
    panel->ActiveAll();
    EXPECT_TRUE(opened.activeSelf());
    // Longer than the entrances' 0.25 s, so closing starts from fully shown elements.
    scene.Seconds(0.5f);
    int finished = 0;
    panel->Close([&] { ++finished; }, false, 0.1f);
    // At sixty frames a second the delay of 0.1 s is 6 frames: not over after 4, over after 7.
    scene.Frames(4);
    EXPECT_FALSE(closing.activeSelf()) << "after the delay";
    scene.Frames(3);
    EXPECT_TRUE(closing.activeSelf());
    EXPECT_EQ(Ui(0).canvasGroup->alpha, 0) << "every listed element is closing";
    // Falls between the two exits: the one of 0.2 s is done, the one of 0.4 s is not. The further
    // 0.1 s goes past both.
    scene.Seconds(0.35f);
    EXPECT_TRUE(Root().activeSelf()) << "waits for the longest exit";
    EXPECT_FALSE(closed.activeSelf());
    scene.Seconds(0.1f);
    EXPECT_FALSE(Root().activeSelf());
    EXPECT_TRUE(closed.activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Ui(1).gameObject().activeSelf()) << "the elements stay active, at alpha 0";

    // Nothing switches a raised flag off again, so it is reset here to make the second opening
    // visible.
    opened.SetActive(false);
    panel->ActiveAll();
    EXPECT_TRUE(opened.activeSelf());
    EXPECT_EQ(Ui(1).transform().localScale.x, 0) << "each entrance plays anew";
    scene.Seconds(0.3f);
    EXPECT_EQ(Ui(1).transform().localScale.x, 1);
    EXPECT_EQ(Ui(1).canvasGroup->alpha, 1);
}

TEST_F(ClosingPanel, ClosingWorksWhileTheGameIsPausedAndCanSkipTheMainEvents) {
    panel->ActiveAll();
    // At time scale 0 the closing has to run on unscaled time. The 0.5 s that follow outlast the
    // longest exit.
    scene.runtime.time().SetTimeScale(0);
    panel->_close(true);
    scene.Seconds(0.5f);
    EXPECT_FALSE(Root().activeSelf()) << "a paused settings panel must still close";
    EXPECT_FALSE(closing.activeSelf());
    EXPECT_FALSE(closed.activeSelf());
}

TEST_F(ClosingPanel, AnInactivePanelCallsBackAtOnceAndAnEmptyOneWaitsOnlyItsDelay) {
    int finished = 0;
    // The panel was never opened here. The callback runs inside the call, before any frame, and
    // the delay of 1 is not waited for.
    panel->Close([&] { ++finished; }, false, 1);
    EXPECT_EQ(finished, 1);
    panel->_close(false);
    EXPECT_FALSE(closing.activeSelf());

    // Both are fetched before either is removed, because Ui looks elements up by index in the list
    // that is about to shrink.
    UIAppear* first = &Ui(0);
    UIAppear* second = &Ui(1);
    panel->UpdateUIAppear(first, false);
    panel->UpdateUIAppear(second, false);
    ASSERT_TRUE(panel->uIAppears.empty());
    Root().SetActive(true);
    panel->Close(nullptr, false, 0.2f);
    // The delay of 0.2 s is 12 frames at sixty a second, so 11 and then 2 more lie on either side
    // of it.
    scene.Frames(11);
    EXPECT_TRUE(Root().activeSelf());
    scene.Frames(2);
    EXPECT_FALSE(Root().activeSelf());
}

TEST_F(ClosingPanel, UpdateUIAppearAddsOnceAndRemoves) {
    UIAppear* first = &Ui(0);
    panel->UpdateUIAppear(first, true);
    EXPECT_EQ(panel->uIAppears.size(), 2u) << "already listed";
    panel->UpdateUIAppear(first, false);
    // Removing an element that is no longer listed does nothing; the other one must survive.
    panel->UpdateUIAppear(first, false);
    ASSERT_EQ(panel->uIAppears.size(), 1u);
    panel->UpdateUIAppear(first, true);
    EXPECT_EQ(panel->uIAppears.back().get(), first);
}
