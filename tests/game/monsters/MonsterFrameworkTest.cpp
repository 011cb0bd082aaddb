/*
 * Holds the machinery common to all monsters to its rules in a running game: entering rooms,
 * changing states, ending sequences, reaching the character, using doors, hiding, dying, hearing
 * animation events and keeping apart. Most tests build a bare monster whose states only count
 * their visits, hand it to the room with Init, and then change its state or position by hand or
 * step the game at 60 frames a second. Init comes before any use of the states, because the
 * machine's slots are still empty until then.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/time/SequenceWait.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/MonsterTestKit.h"
#include "game/player/Player.h"
#include "game/world/Room.h"
#include "support/RunUnderWay.h"

namespace {

class Framework : public RunUnderWay {
protected:
    Framework() : RunUnderWay(GAME_CONTENT_DIR, 5) {}
    void SetUp() override {
        RunUnderWay::SetUp();
        if (HasFatalFailure()) return;
        game.Step();
        ASSERT_NE(room, nullptr);
    }
    // Compares addresses, so two monsters of the same kind are told apart.
    bool Listed(const Room& r, const Monster& m) const {
        return std::any_of(r.allMonsters.begin(), r.allMonsters.end(), [&](const auto& x) { return x.get() == &m; });
    }
};

// Adds one each time it is resumed and never finishes by itself, so a counter that stands still
// shows that something else ended it. The counter has to stay valid for as long as the sequence
// can run.
eng::Sequence Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await eng::NextFrame();
    }
}

}  // namespace

TEST_F(Framework, TheFirstStateIsTheAppearStateWhateverSetRoomAsks) {
    ProbeMonster& m = MakeMonster<ProbeMonster>(game.runtime());
    // Setting the room during Init makes this kind ask for its chase at once. The slot is still
    // empty then, so the request leaves no trace and the appear state comes first.
    m.Init(room);
    MonsterStateMachine& machine = *m.stateMachine;
    ASSERT_NE(machine.appearState(), nullptr);
    EXPECT_EQ(machine.currentState(), machine.appearState());
    EXPECT_EQ(m.probe(machine.chaseState())->enters, 0) << "the chase slot did not exist yet";
    EXPECT_EQ(m.currentRoom(), room);
    EXPECT_TRUE(Listed(*room, m));
    EXPECT_EQ(m.gameObject().parent(), &room->gameObject());
}

TEST_F(Framework, ChangingToTheCurrentStateRunsNeitherExitNorEnter) {
    ProbeMonster& m = MakeMonster<ProbeMonster>(game.runtime());
    m.Init(room);
    MonsterStateMachine& machine = *m.stateMachine;
    ProbeState* appear = m.probe(machine.appearState());
    ASSERT_EQ(appear->enters, 1);
    // A restart of the same state would show here as two enters and one exit.
    machine.ChangeState(appear);
    EXPECT_EQ(appear->enters, 1);
    EXPECT_EQ(appear->exits, 0);
    machine.ChangeState(machine.chaseState());
    EXPECT_EQ(appear->exits, 1);
    EXPECT_EQ(m.probe(machine.chaseState())->enters, 1);
}

TEST_F(Framework, AStatesSequencesEndWhenItIsLeftAndAllEndWithTheMonster) {
    ProbeMonster& m = MakeMonster<ProbeMonster>(game.runtime());
    m.Init(room);
    MonsterStateMachine& machine = *m.stateMachine;
    int appearTicks = 0, chaseTicks = 0;
    machine.appearState()->StartSequence(Forever(&appearTicks));
    game.Step(3);
    ASSERT_GT(appearTicks, 1);
    machine.ChangeState(machine.chaseState());
    // Taken right after the change, so a single further tick of the old state's sequence in the
    // next three steps would show.
    const int atLeave = appearTicks;
    machine.chaseState()->StartSequence(Forever(&chaseTicks));
    game.Step(3);
    EXPECT_EQ(appearTicks, atLeave) << "stopped with its state";
    ASSERT_GT(chaseTicks, 1);

    // The state is not changed this time: switching the object off has to be enough to stop the
    // sequence.
    m.gameObject().SetActive(false);
    const int atDisable = chaseTicks;
    game.Step(3);
    EXPECT_EQ(chaseTicks, atDisable) << "a disabled monster runs nothing";
}

TEST_F(Framework, ReachedPlayerCountsDepthFourTimesAndNeedsAClearLineAndAnExposedCharacter) {
    ProbeMonster& m = MakeMonster<ProbeMonster>(game.runtime());
    m.Init(room);
    const eng::Vec2 p = player->pos;
    // In a straight line the second case is sqrt(3.61 + 0.36) = 1.99 away, nearer than the 2.05 of
    // the third, and fails because depth weighs more than width. PlayerNearBy is wider and still
    // accepts both, giving out somewhere between 2.05 and 3.5.
    struct Case {
        const char* what;
        eng::Vec2 offset;
        bool reached, nearBy;
    } cases[] = {
        {"beside", {1.5f, 0}, true, true},
        {"1.9 aside, 0.6 deeper", {1.9f, 0.6f}, false, true},
        {"just out of reach sideways", {2.05f, 0}, false, true},
        {"far", {3.5f, 0}, false, false},
    };
    for (const Case& c : cases) {
        m.SetPos(p + c.offset);
        EXPECT_EQ(m.ReachedPlayer(), c.reached) << c.what;
        EXPECT_EQ(m.PlayerNearBy(), c.nearBy) << c.what;
    }

    // Back to the spot where the first case succeeded, so the wall halfway between the two, at
    // 0.75, is the only difference.
    m.SetPos(p + eng::Vec2{1.5f, 0});
    eng::GameObject& wall = game.runtime().CreateObject("Wall");
    wall.layer = 3;  // Obstacle
    wall.transform().SetPosition({p.x + 0.75f, p.y, 0});
    wall.AddComponent<eng::BoxCollider>().size = {0.2f, 2};
    game.Step();
    EXPECT_FALSE(m.ReachedPlayer()) << "through a wall";
    game.runtime().Destroy(&wall);
    game.Step();
    // The monster may have moved during the steps, so it is put back before its reach is asked for
    // again.
    m.SetPos(p + eng::Vec2{1.5f, 0});
    ASSERT_TRUE(m.ReachedPlayer());
    // Each flag is cleared before the next is set, so every refusal has a single cause.
    player->hidden = true;
    EXPECT_FALSE(m.ReachedPlayer()) << "hidden";
    player->hidden = false;
    player->pepsi = true;
    EXPECT_FALSE(m.ReachedPlayer()) << "knocked out";
    player->pepsi = false;
}

TEST_F(Framework, TheDoorMoveChangesRoomOnlyWhereItVanishesAndCallsBackOnce) {
    // The neighbouring room has to be spawned before it can be fetched. It is also enabled by
    // hand, as the player does not walk there in this test.
    ASSERT_TRUE(g->CheckNextRoomSpawned(room->roomId));
    Room* next = g->GetSpawnedRoom(*room, true);
    ASSERT_NE(next, nullptr);
    next->Enable();  // where the player has gone
    Monster& m = MakeMonster<Monster>(game.runtime());
    m.Init(room);
    const eng::Vec2 disappear = room->rightDoorBehindAnchor()->position().xy();
    // Three units short of the vanishing point, which leaves a walk during which the room must not
    // change yet.
    m.SetPos(disappear - eng::Vec2{3, 0});
    int calls = 0;
    room->MonsterGoToOtherRoom(&m, true, [&calls] { ++calls; });
    EXPECT_EQ(m.stateMachine->currentState(), m.stateMachine->goThroughDoorState());
    EXPECT_EQ(m.currentRoom(), room) << "not at once";

    bool changedEarly = false, sawVanish = false;
    // Ends at the callback or after 600 frames, which is 10 s, so a monster that gets stuck fails
    // the test instead of hanging it.
    for (int i = 0; i < 600 && calls == 0; ++i) {
        const float before = (m.position() - disappear).Length();
        game.Step();
        if (m.currentRoom() == next && !sawVanish) {
            sawVanish = true;
            // The distance was measured before the step in which the room changed. That step may
            // cover moveSpeed / 60, and 0.05 is allowed for arriving, so anything beyond their sum
            // came too early. At a speed of 3 the limit would be 0.05 + 0.05 + 0.001 = 0.101.
            changedEarly = before > 0.05f + m.data().moveSpeed / 60.0f + 1e-3f;
        }
    }
    EXPECT_TRUE(sawVanish);
    EXPECT_FALSE(changedEarly) << "the room changed before the disappear point";
    EXPECT_EQ(m.currentRoom(), next);
    EXPECT_TRUE(Listed(*next, m));
    EXPECT_FALSE(Listed(*room, m)) << "one room lists it";
    EXPECT_EQ(calls, 1);
    EXPECT_LT((m.position() - next->leftDoorFrontAnchor()->position().xy()).Length(), 0.06f);
    game.Step(60);
    EXPECT_EQ(calls, 1) << "once";
}

TEST_F(Framework, TheHidingStateCallsBackOnceAfterItsTimeAndNeverWithNone) {
    ProbeMonster& m = MakeMonster<ProbeMonster>(game.runtime());
    m.Init(room);
    MonsterStateMachine& machine = *m.stateMachine;
    int calls = 0;
    machine.hidingState()->SetData(
        0.5f, [&calls] { ++calls; }, true);
    machine.ChangeState(machine.hidingState());
    EXPECT_FALSE(m.gfx()->activeSelf()) << "out of sight";
    // 0.5 s is 30 frames, so looking after 29 and after 31 leaves one frame of slack on either
    // side.
    game.Step(29);
    EXPECT_EQ(calls, 0);
    game.Step(2);
    EXPECT_EQ(calls, 1);
    game.Step(60);
    EXPECT_EQ(calls, 1);
    machine.ChangeState(machine.chaseState());
    EXPECT_TRUE(m.gfx()->activeSelf()) << "shown again on leaving";

    machine.hidingState()->SetData(
        0, [&calls] { ++calls; }, false);
    // The counter runs on from the first round, so staying at 1 through these 2 s means no new
    // call.
    machine.ChangeState(machine.hidingState());
    game.Step(120);
    EXPECT_EQ(calls, 1) << "a hide time of 0 is a waiting room";
}

TEST_F(Framework, KillingTheRoomsMonstersDestroysEachOnceEvenAfterItMovedRooms) {
    ASSERT_TRUE(g->CheckNextRoomSpawned(room->roomId));
    Room* next = g->GetSpawnedRoom(*room, true);
    ProbeMonster& stays = MakeMonster<ProbeMonster>(game.runtime(), "Stays");
    ProbeMonster& moves = MakeMonster<ProbeMonster>(game.runtime(), "Moves");
    stays.Init(room);
    moves.Init(room);
    // Init listed this one in the first room, and SetRoom has to take it off that list. Otherwise
    // the second kill below would come upon a monster already destroyed by the first.
    moves.SetRoom(next);
    EXPECT_FALSE(Listed(*room, moves));
    // These references turn false once their monster is destroyed, so they can still be asked
    // afterwards, unlike `stays` and `moves`.
    eng::Ref<Monster> a = &stays, b = &moves;
    next->KillRoomMonsters();
    room->KillRoomMonsters();
    game.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(room->allMonsters.empty());
    EXPECT_TRUE(next->allMonsters.empty());
}

// Walking out of the last door ends the run: a monster that followed the
// character there can no longer reach it.
TEST_F(Framework, NothingReachesTheCharacterOnceItHasWalkedOutOfTheLastDoor) {
    ProbeMonster& m = MakeMonster<ProbeMonster>(game.runtime());
    m.Init(room);
    m.SetPos(player->pos + eng::Vec2{1, 0});
    ASSERT_TRUE(m.ReachedPlayer());
    // The monster stays where it has just reached the character, so Victory alone accounts for the
    // refusals.
    g->Victory();
    EXPECT_FALSE(player->CanAttackBy(m));
    EXPECT_FALSE(m.ReachedPlayer());
    g->SpawnFromStart();
    game.Step();
    ProbeMonster& next = MakeMonster<ProbeMonster>(game.runtime(), "Next");
    // The current room is read anew, since the restart may have replaced the one kept by SetUp.
    next.Init(g->currentRoom.get());
    next.SetPos(player->pos + eng::Vec2{1, 0});
    EXPECT_TRUE(player->CanAttackBy(next)) << "a new run";
}

// Two handlers on one machine both hear every event of every animation, and
// the four-argument PlayAnim gives one completion to whatever is playing.
TEST_F(Framework, EveryHandlerHearsEveryEventAndTheLastCompletionGivenIsTheOneThatRuns) {
    const eng::GameObject* prefab = g->GetMonsterPrefab(EMonster::RoomMonster_Figure);
    ASSERT_NE(prefab, nullptr);
    Monster* figure = game.runtime().Instantiate(*prefab).GetComponent<Monster>();
    ASSERT_NE(figure, nullptr);
    figure->Init(room);
    game.Step();
    MonsterStateMachine& machine = *figure->stateMachine;
    // With no current state, no state can start an animation over the ones played here.
    machine.ChangeState(nullptr);
    int first = 0, second = 0;
    machine.AddHandleEvent([&first](eng::TrackEntry&, const eng::SkeletonEvent& e) { first += e.name == "step"; });
    machine.AddHandleEvent([&second](eng::TrackEntry&, const eng::SkeletonEvent& e) { second += e.name == "step"; });
    // Both handlers were added before this, and the equal counts show that the second joined the
    // first instead of replacing it.
    machine.PlayAnim("run", true, 1);
    game.Step(120);
    EXPECT_GT(first, 0);
    EXPECT_EQ(first, second);

    std::string ran;
    const auto walking = machine.PlayAnim("walk", false, 1, [&ran] { ran += "walk"; });
    ASSERT_NE(walking, nullptr);
    machine.PlayAnim("idle", false, 1, [&ran] { ran += "idle"; });
    // The completion is kept for the machine, not for each entry. Ending the walk by hand
    // therefore runs the one given with idle, and "walk" is never added.
    walking->complete(*walking);  // the first entry's end, had it played on
    EXPECT_EQ(ran, "idle");
}

// A monster with nobody about is pushed nowhere, whatever pushed it before.
TEST_F(Framework, AvoidanceWithNoNeighbourIsNoPush) {
    ProbeMonster& m = MakeMonster<ProbeMonster>(game.runtime(), "Alone");
    m.gameObject().layer = 2;  // Monster
    // The monster has a collider of its own on the monster layer, so a search that took it for its
    // own neighbour would leave the count at 1.
    m.gameObject().AddComponent<eng::BoxCollider>().size = {0.5f, 0.5f};
    m.Init(room);
    game.Step();
    m.SetPos(player->pos + eng::Vec2{5, 0});
    // Leftovers of an earlier crowd. Both values have to be worked out afresh, or the old push of
    // {1, 0} would move a monster that stands alone.
    m.avoid = {1, 0};
    m.neighborCount = 3;
    const eng::Vec2 before = m.position();
    m.Avoidance();
    EXPECT_EQ(m.avoid, (eng::Vec2{0, 0}));
    EXPECT_EQ(m.neighborCount, 0);
    EXPECT_EQ(m.position(), before);
}
