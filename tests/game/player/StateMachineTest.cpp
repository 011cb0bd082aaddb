/*
 * Drives the real character through the shipped play scene and checks which state its machine ends
 * up in after input, hits, scares, hiding, doors and death. The fixture starts a game, picks out
 * the player, its state machine and its joystick, and presses play; a test then drags the stick or
 * calls the player directly, steps frames, and reads the state name, the animation track and the
 * position. Frames run at sixty a second, so 120 of them make two seconds. Several tests are about
 * interruption: a state cut short must not act on the one that replaced it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/player/VJoystick.h"
#include "game/world/Door.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

// The shipped play scene: the real character with its skeleton and joystick.
class CharacterStates : public ::testing::Test {
protected:
    // The order matters: the pointers exist once Start has loaded the scene, and LetsGo is what
    // shows the stick and unfreezes input. A failed Start is fatal here, so gtest skips the test
    // body and the null pointers are not used.
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        player = game.gamePlay().player.get();
        machine = player->stateMachine.get();
        stick = machine->inputManager->joystick.get();
        game.gamePlay().LetsGo();
        game.Step();
    }
    // Pressing at the origin makes dx and dy the drag itself, so Drag(100, 0) is 100 long and
    // counts as a walk. The finger stays down afterwards; later DragTo calls continue the same
    // press.
    void Drag(float dx, float dy) {
        stick->PressAt({0, 0});
        stick->DragTo({dx, dy});
    }
    std::string State() const { return machine->currentStateName(); }
    // Reads the main skeleton's current track, fetched anew on each call because a state change
    // can put another animation there.
    const eng::TrackEntry* Track() const { return machine->skeleton->state().current(); }

    TestGame game{GAME_CONTENT_DIR};
    // These three point into objects that belong to the running scene, so they are valid for as
    // long as game is.
    Player* player = nullptr;
    StateMachine* machine = nullptr;
    VJoystick* stick = nullptr;
};

}  // namespace

TEST_F(CharacterStates, WalksOnALongDragAndStopsOnAShortOneOrARelease) {
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(Track()->animationName(), "idle");
    Drag(100, 0);
    game.Step(2);
    EXPECT_EQ(State(), "move");
    EXPECT_EQ(Track()->animationName(), "run_1");
    EXPECT_FLOAT_EQ(Track()->timeScale, 1.2f);
    // Copied before the ten further frames, so the comparison shows progress during the walk
    // itself.
    const float x = player->pos.x;
    game.Step(10);
    EXPECT_GT(player->pos.x, x);

    stick->DragTo({30, 0});  // a short drag: look
    game.Step();
    EXPECT_EQ(State(), "idle");
    game.Step(5);
    EXPECT_EQ(State(), "idle") << "from then on a short drag only turns";
    stick->DragTo({-30, 0});
    game.Step();
    EXPECT_EQ(player->axisDir.x, -1);

    // Walk again first, so that the release interrupts a real walk and not a character already
    // idle.
    stick->DragTo({100, 0});
    game.Step(2);
    stick->releaseFinger();
    game.Step();
    EXPECT_EQ(State(), "idle");
}

TEST_F(CharacterStates, FootstepsFollowTheStepEventsOfTheWalk) {
    // Adds up the starts of each clip with "footstep" in its name, since the walk may choose among
    // several clips. The counts accumulate, so the test compares the totals before and after.
    const auto footsteps = [] {
        int n = 0;
        for (const auto& [clip, count] : eng::AudioDevice::Current().startCounts()) {
            if (clip.find("footstep") != std::string::npos) n += count;
        }
        return n;
    };
    const int before = footsteps();
    Drag(100, 0);
    game.Step(120);
    EXPECT_GE(footsteps() - before, 4) << "two steps a cycle for two seconds of walking";
}

TEST_F(CharacterStates, ADoorBeingTakenTurnsMoveInputIntoLooking) {
    Drag(100, 0);
    game.Step(2);
    // Taking a door ends the walk within the call itself: the state is already idle before another
    // frame runs, though the stick is still held at 100.
    player->GoingThroughDoor(true);
    EXPECT_EQ(State(), "idle");
    const float x = player->pos.x;
    stick->DragTo({-100, 0});
    game.Step(3);
    EXPECT_EQ(State(), "idle") << "walking input is ignored";
    EXPECT_FLOAT_EQ(player->pos.x, x);
    // Calls the player directly, past the stick and the machine, to show that the player itself
    // turns a move into a look while a door is being taken.
    player->Move({-1, 0});
    EXPECT_EQ(player->axisDir.x, -1) << "a move only turns the character";
    EXPECT_EQ(player->velocity, (eng::Vec2{0, 0}));
}

TEST_F(CharacterStates, HidingIgnoresTheStickForAMomentThenLetsTheCharacterOut) {
    player->Hide(true);
    EXPECT_EQ(State(), "hide");
    EXPECT_FALSE(machine->skeleton->gameObject().activeSelf());
    // Three frames are 0.05 s, well inside the 0.2 s in which the stick is ignored. The 15 that
    // follow bring the total to 18 frames, or 0.3 s, and the drag still being held then takes the
    // character out.
    Drag(100, 0);
    game.Step(3);
    EXPECT_EQ(State(), "hide") << "the first 0.2 s ignore the stick";
    game.Step(15);
    EXPECT_NE(State(), "hide") << "out, and walking on with the stick";
    EXPECT_FALSE(player->hidden);
    EXPECT_TRUE(machine->skeleton->gameObject().activeSelf());
}

TEST_F(CharacterStates, AHitReturnsToIdleOnlyIfNothingElseTookOver) {
    machine->ChangeState(machine->getHitState());
    EXPECT_EQ(Track()->animationName(), "get_hit");
    EXPECT_FLOAT_EQ(Track()->timeScale, 2);
    game.Step(120);
    EXPECT_EQ(State(), "idle");

    // The same hit again, now interrupted by hiding. The same 120 frames pass as above, so a
    // leftover return to idle would have had time to show; with no finger on the stick, nothing
    // else leads out of hiding.
    machine->ChangeState(machine->getHitState());
    player->Hide(true);
    game.Step(120);
    EXPECT_EQ(State(), "hide") << "a hit cut short does not send the machine back";
}

TEST_F(CharacterStates, AScareJumpsBackFromTheThreatAndIsIgnoredWhileHidden) {
    const eng::Vec2 start = player->pos;
    // The first argument is the side of the threat: with 1 the character faces right and lands one
    // unit to the left, at start.x - 1.
    player->GetScared(1, 0.1f, true);
    EXPECT_EQ(State(), "scared");
    EXPECT_EQ(player->axisDir.x, 1) << "facing the threat";
    game.Step(30);
    EXPECT_EQ(State(), "idle");
    EXPECT_NEAR(player->pos.x, start.x - 1, 0.2f) << "one unit away from the threat";

    player->Hide(true);
    player->GetScared(1, 0, false);
    EXPECT_EQ(State(), "hide");
}

TEST_F(CharacterStates, TheDoorWalkGoesOutOfOneRoomAndIntoTheNext) {
    GamePlay& g = game.gamePlay();
    Room* room0 = g.currentRoom.get();
    // The next room has to be spawned before instantiatedRooms[1] can be read; a failure here
    // stops the test before that access.
    ASSERT_TRUE(g.CheckNextRoomSpawned(0));
    Room* room1 = g.instantiatedRooms[1].get();
    player->GoingThroughDoor(true);
    // The points follow the route: behind the right door of the old room, behind the left door of
    // the new one, then in front of that door, where the walk ends.
    player->ExitCurrentRoom(room1, room0->rightDoorBehindAnchor()->position().xy(),
                            room1->leftDoorBehindAnchor()->position().xy(),
                            room1->leftDoorFrontAnchor()->position().xy());
    EXPECT_EQ(State(), "doorWalk");
    EXPECT_FALSE(player->entered);
    // The limit of 600 frames, ten seconds, keeps a walk that gets stuck from hanging the run; the
    // idle check below then fails instead.
    for (int i = 0; i < 600 && State() == "doorWalk"; ++i)
        game.Step();
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(g.currentRoomId, 1);
    EXPECT_EQ(player->currentRoom.get(), room1);
    EXPECT_FALSE(player->goingThroughDoor);
    EXPECT_TRUE(player->entered);
    EXPECT_NEAR(player->pos.x, room1->leftDoorFrontAnchor()->position().x, 0.06f);
}

TEST_F(CharacterStates, TheLastDoorEndsInVictoryWithoutAnotherRoom) {
    GamePlay& g = game.gamePlay();
    // The target is given as a point one unit to the right, with no room to enter, which is why
    // the current room id stays 0.
    player->Exit100Doors(player->pos + eng::Vec2{1, 0});
    for (int i = 0; i < 120 && State() == "doorWalk"; ++i)
        game.Step();
    EXPECT_TRUE(g.endGameUI->activeSelf());
    EXPECT_EQ(g.currentRoomId, 0);
    EXPECT_EQ(State(), "none") << "victory stops the machine";
    EXPECT_TRUE(player->inputFrozen());
}

TEST_F(CharacterStates, KnockDownAndDeathLeaveNoStateAndFreezeInput) {
    // The state takes its data before it is entered. Once entered it leaves no current state, so
    // the name reads "none" and the fall has to be recognised by the pepsi flag and the "lie"
    // animation.
    machine->fall2PepsiState()->SetData(-1);
    machine->ChangeState(machine->fall2PepsiState());
    EXPECT_EQ(State(), "none");
    EXPECT_TRUE(player->pepsi);
    EXPECT_TRUE(player->inputFrozen());
    EXPECT_EQ(Track()->animationName(), "lie");
    const eng::Vec2 at = player->pos;
    player->Move({1, 0});
    player->CheckMove();
    EXPECT_EQ(player->pos, at) << "a knocked-down body does not move";

    // Gets the character up again, so that death is entered from idle and not from the
    // knocked-down body.
    player->WakeUp(game.gamePlay().currentRoom.get());
    EXPECT_EQ(State(), "idle");
    machine->ChangeState(machine->dieState());
    EXPECT_EQ(State(), "none");
    EXPECT_FALSE(machine->skeleton->gameObject().activeSelf());
    // Death swaps bodies: the main skeleton is switched off and the headoff one is shown in its
    // place.
    EXPECT_TRUE(machine->headoffSkeleton->gameObject().activeSelf());
}

TEST_F(CharacterStates, TheFlashlightChangesTheWalkAndAPaintingWins) {
    Drag(100, 0);
    game.Step(2);
    machine->moveState()->HoldFlashLight(true);
    EXPECT_EQ(Track()->animationName(), "run_light");
    EXPECT_FLOAT_EQ(Track()->timeScale, 1) << "a toggle while walking restarts at time scale 1";
    // The machine is still walking, so the idle state's choice is read from its moveAnim field and
    // not from the track. With a painting as its data, a flashlight toggle still leaves
    // "idle_pickup".
    machine->idleState()->SetData(EPickable::Painting_Square);
    machine->idleState()->HoldFlashLight(false);
    EXPECT_EQ(machine->idleState()->moveAnim, "idle_pickup");
}

// A scare's sequence belongs to the scare: whatever takes over stops it, so
// its last step (back to idle) never acts for the state that followed.
TEST_F(CharacterStates, AScareCutShortNeverSendsTheNextStateBackToIdle) {
    struct Case {
        const char* what;
        std::function<void(Player&)> takeOver;
        // The hit gets 14 frames, about 0.23 s, because a hit returns to idle by itself and must
        // still be running when checked. The other two do not end by themselves and get 20.
        int frames;           // until the scare would have played and ended, within the next state
        const char* current;  // the machine's state then
        const char* settled;  // what the run's report shows
        const char* anim;     // nullptr: the main body is hidden
    };
    const Case cases[] = {
        {"hit", [](Player& p) { p.GetHit(10, 1, EMonster::RoomMonster_Rush); }, 14, "getHit", "getHit", "get_hit"},
        {"knock-down", [](Player& p) { p.Fall2Pepsi(-1); }, 20, "none", "knockDown", "lie"},
        {"death", [](Player& p) { p.Ded(EMonster::BoneFire); }, 20, "none", "die", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case left behind, a knocked-down or dead character with frozen
        // input, so that the cases do not depend on their order.
        player->WakeUp(game.gamePlay().currentRoom.get());
        game.gamePlay().LetsGo();
        game.Step();
        player->GetScared(1, 0.1f, true);
        game.Step(2);
        c.takeOver(*player);
        const eng::Vec2 at = player->pos;
        game.Step(c.frames);
        EXPECT_EQ(State(), c.current);
        // Knock-down and death both read "none" as the current state; the settled name is what
        // tells them apart.
        EXPECT_STREQ(machine->settledStateName(), c.settled);
        if (c.anim) EXPECT_EQ(Track()->animationName(), c.anim) << "not the scare's";
        EXPECT_EQ(player->pos, at) << "the scare's jump never moved the character";
    }
}

TEST_F(CharacterStates, AScareDuringADoorWalkDoesNotCutTheWalkOff) {
    GamePlay& g = game.gamePlay();
    Room* room0 = g.currentRoom.get();
    ASSERT_TRUE(g.CheckNextRoomSpawned(0));
    Room* room1 = g.instantiatedRooms[1].get();
    player->GetScared(1, 0.1f, true);
    game.Step(2);
    player->GoingThroughDoor(true);
    player->ExitCurrentRoom(room1, room0->rightDoorBehindAnchor()->position().xy(),
                            room1->leftDoorBehindAnchor()->position().xy(),
                            room1->leftDoorFrontAnchor()->position().xy());
    EXPECT_EQ(State(), "doorWalk");
    // With the two frames before the door this makes 14 since the scare began, while the walk is
    // still under way.
    game.Step(12);
    EXPECT_EQ(State(), "doorWalk") << "the scare's last step does not end the walk";
    for (int i = 0; i < 600 && State() == "doorWalk"; ++i)
        game.Step();
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(g.currentRoomId, 1);
    EXPECT_FALSE(player->goingThroughDoor);
    EXPECT_NEAR(player->pos.x, room1->leftDoorFrontAnchor()->position().x, 0.06f);
}

// A new run set up in the middle of a walk through a door starts afresh: no
// room reached counts, and the stick waits for the play button.
TEST_F(CharacterStates, ANewRunSetUpDuringADoorWalkStartsAfresh) {
    GamePlay& g = game.gamePlay();
    ASSERT_TRUE(g.CheckNextRoomSpawned(0));
    Room* room0 = g.currentRoom.get();
    Room* room1 = g.instantiatedRooms[1].get();
    player->GoingThroughDoor(true);
    player->ExitCurrentRoom(room1, room0->rightDoorBehindAnchor()->position().xy(),
                            room1->leftDoorBehindAnchor()->position().xy(),
                            room1->leftDoorFrontAnchor()->position().xy());
    // Stops on the frame the room id changes, which happens partway through the walk, so the new
    // run below really interrupts one.
    for (int i = 0; i < 600 && g.currentRoomId == 0; ++i)
        game.Step();
    ASSERT_EQ(player->highestRoomId, 1);
    ASSERT_EQ(State(), "doorWalk") << "still walking in from the door";

    // Sets the run up without pressing play, so input must stay frozen and the stick hidden until
    // LetsGo.
    g.SpawnFromStart();
    game.Step(2);
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(player->highestRoomId, 0);
    EXPECT_FALSE(stick->gameObject().activeSelf()) << "no stick before the play button";
    EXPECT_TRUE(player->inputFrozen());
    g.LetsGo();
    EXPECT_TRUE(stick->gameObject().activeSelf());
    EXPECT_FALSE(player->inputFrozen());
}
