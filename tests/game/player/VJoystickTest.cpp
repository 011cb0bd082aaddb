/*
 * Checks how the joystick turns a finger's drag into direction and distance, and how the input
 * manager turns that into one of three events: stop, look or move. The fixture builds both by hand
 * in a bare game, and each listener appends a letter to a shared string. A test moves the finger,
 * runs one manager update and reads the letter.
 */
#include <gtest/gtest.h>

#include "game/player/InputManager.h"
#include "game/player/VJoystick.h"
#include "support/TestGame.h"

namespace {

class Joystick : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject& input = game.runtime().CreateObject("Input");
        eng::GameObject& stickObject = game.runtime().CreateObject("Stick");
        eng::GameObject& base = game.runtime().CreateObject("Base", &stickObject);
        stick = &stickObject.AddComponent<VJoystick>();
        stick->circle = &base.AddComponent<eng::RectTransform>();
        manager = &input.AddComponent<InputManager>();
        manager->joystick = stick;
        manager->OnLook.Add([this](eng::Vec2) { events += "L"; });
        manager->OnMove.Add([this](eng::Vec2) { events += "M"; });
        manager->OnStop.Add([this] { events += "S"; });
    }
    // Clears the letters first, so the result belongs to this one update; '-' stands for an update
    // that raised nothing.
    char Dispatch() {
        events.clear();
        manager->Update();
        return events.empty() ? '-' : events[0];
    }
    TestGame game;
    VJoystick* stick = nullptr;
    InputManager* manager = nullptr;
    std::string events;
};

}  // namespace

TEST_F(Joystick, TheDragDistanceChoosesStopLookOrMove) {
    // Both limits belong to look: 5 and 50 still look, 4.99 stops and 50.01 moves. Pressing away
    // from the origin shows that distance is measured from the press.
    struct Case {
        float distance;
        char event;
    } cases[] = {{0, 'S'},  {4, 'S'},      {4.99f, 'S'}, {5, 'L'},  {30, 'L'},
                 {50, 'L'}, {50.01f, 'M'}, {80, 'M'},    {200, 'M'}};
    for (const Case& c : cases) {
        stick->PressAt({10, 20});
        stick->DragTo({10 + c.distance, 20});
        EXPECT_EQ(Dispatch(), c.event) << c.distance;
        stick->releaseFinger();
    }
}

TEST_F(Joystick, TheBaseIsPulledAlongOnlyBeyondTheRadius) {
    stick->PressAt({0, 0});
    stick->DragTo({120, 0});
    EXPECT_EQ(stick->circlePos, (eng::Vec2{0, 0})) << "exactly the radius: the base stays";
    // The finger is 200 from the base, 80 more than the radius of 120, so the base moves 80
    // towards it.
    stick->DragTo({0, 200});
    EXPECT_NEAR(stick->circlePos.y, 80, 1e-4) << "the base trails 120 behind the finger";
    EXPECT_NEAR(stick->circlePos.x, 0, 1e-4);
    EXPECT_EQ(stick->circle->anchoredPosition, stick->circlePos);
    EXPECT_NEAR(stick->angle(), 90, 1e-4);
}

TEST_F(Joystick, AReleaseKeepsTheDirectionButOnlyStopsAreRaised) {
    stick->PressAt({0, 0});
    stick->DragTo({-80, 0});
    EXPECT_EQ(Dispatch(), 'M');
    // The direction outlives the release, so it cannot be used to tell whether a finger is down.
    stick->releaseFinger();
    EXPECT_EQ(stick->direction(), (eng::Vec2{-1, 0}));
    EXPECT_EQ(Dispatch(), 'S');
    stick->PressAt({0, 0});
    EXPECT_EQ(Dispatch(), 'S') << "a press without a drag raises only stop";
}

TEST_F(Joystick, FrozenInputHidesTheStickAndRaisesStopEveryFrame) {
    stick->PressAt({0, 0});
    stick->DragTo({90, 0});
    manager->Freeze(true);
    EXPECT_FALSE(stick->gameObject().activeSelf());
    EXPECT_EQ(Dispatch(), 'S');
    EXPECT_EQ(Dispatch(), 'S');
    manager->Freeze(false);
    EXPECT_TRUE(stick->gameObject().activeSelf());
}
