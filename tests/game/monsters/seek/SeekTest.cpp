/*
 * Checks how a Seek follows the character from room to room, when it gives up, and whom its bolt
 * hits. SetUp lets it rise beside a hidden character, so the tests begin with it waiting in
 * IdleState_Seek. Move shows the character for a frame, takes it through a door and hides it
 * again; Follow then steps until the Seek has caught up and is waiting, or is gone. The chase
 * state's roomCount and lastRoomId carry the count of rooms between those calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/furniture/Furniture.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/seek/ChaseState_Seek.h"
#include "game/monsters/seek/SeekMon.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/TrapDoor.h"
#include "support/RunUnderWay.h"

namespace {

// The shipped run under way, a Seek made in room 0 and risen.
class SeekChase : public RunUnderWay {
protected:
    SeekChase() : RunUnderWay(GAME_CONTENT_DIR, 4) {}
    void SetUp() override {
        RunUnderWay::SetUp();
        // ASSERT in the base SetUp leaves only that function, so a failed start has to be caught
        // here.
        if (HasFatalFailure()) return;
        game.Step();
        const eng::GameObject* prefab = g->GetMonsterPrefab(EMonster::RoomMonster_Seek);
        ASSERT_NE(prefab, nullptr);
        seekRef = game.runtime().Instantiate(*prefab).GetComponent<SeekMon>();
        ASSERT_TRUE(seekRef);
        // Hidden while it rises, so the chase that follows waits idle.
        player->hidden = true;
        seekRef->Init(g->currentRoom.get());
        // Compared as std::string because state() gives a plain char pointer. 400 frames bound the
        // rising, and the assertion after the loop reports a Seek that never got there.
        for (int i = 0; i < 400 && std::string(state()) != "IdleState_Seek"; ++i)
            game.Step();
        ASSERT_STREQ(state(), "IdleState_Seek");
    }
    SeekMon* seek() { return seekRef.get(); }
    // Answers "gone" for a removed Seek, so the state can be compared at any time. chase() has no
    // such answer and needs a living Seek.
    const char* state() { return seek() ? seek()->stateMachine->currentStateName() : "gone"; }
    ChaseState_Seek& chase() { return *static_cast<ChaseState_Seek*>(seek()->stateMachine->chaseState()); }
    // How many rooms list the Seek.
    int ListedIn() {
        // Adds up the entries over the whole chain of rooms, so being listed twice in one room
        // shows up as well as being listed in two.
        int lists = 0;
        for (const auto& room : g->instantiatedRooms) {
            if (!room) continue;
            lists += int(std::count_if(room->allMonsters.begin(), room->allMonsters.end(),
                                       [this](const eng::Ref<Monster>& m) { return m.get() == seek(); }));
        }
        return lists;
    }
    // The character comes out for a frame (the Seek takes up the chase),
    // goes through a door and hides again behind it.
    void Move(bool forward) {
        // The order matters: the character has to be visible for one step so the Seek starts
        // chasing, and hidden again after the door so the Seek ends up waiting and does not
        // attack.
        player->hidden = false;
        game.Step();
        if (forward) {
            g->CheckNextRoomSpawned(g->currentRoomId);
            g->GoToNextRoom();
        } else {
            g->GoToPrevRoom(false);
        }
        player->hidden = true;
    }
    // Frames until the Seek stands in the character's room again, or is gone.
    void Follow() {
        for (int i = 0; i < 3000 && seek(); ++i) {
            // Both conditions are needed: waiting in an old room is not arrival, and neither is
            // being in the right room but still in the doorway. Running out of frames returns
            // silently, so the callers check the result.
            if (seek()->currentRoom() == g->currentRoom.get() && std::string(state()) == "IdleState_Seek") return;
            game.Step();
        }
    }

    eng::Ref<SeekMon> seekRef;
};

}  // namespace

TEST_F(SeekChase, FollowsIntoItsCountOfNewRoomsThenVanishes) {
    // Fixed by hand so the result does not depend on the count the Seek started with. Room 1
    // leaves 1, room 2 leaves 0, and the third move finds nothing left.
    chase().roomCount = 2;
    EXPECT_TRUE(g->noInterAdPlease) << "no interstitials while a Seek exists";
    struct Step {
        int room;
        int count;
    } steps[] = {{1, 1}, {2, 0}};
    for (const Step& s : steps) {
        Move(true);
        Follow();
        ASSERT_TRUE(seek()) << "room " << s.room;
        EXPECT_EQ(seek()->currentRoom()->roomId, s.room);
        EXPECT_EQ(chase().roomCount, s.count) << "room " << s.room;
        EXPECT_EQ(chase().lastRoomId, s.room);
        EXPECT_EQ(ListedIn(), 1) << "listed by the room it is in, and no other";
    }
    Move(true);
    game.Step(3);
    EXPECT_FALSE(seek()) << "no rooms left to follow into";
    EXPECT_FALSE(g->noInterAdPlease);
}

TEST_F(SeekChase, CountsARoomOnlyWhenTheCharacterReachesANewHighestOne) {
    // Goes 3, then 2 on reaching room 1. It stays at 2 through room 0 and room 1 again, and
    // becomes 1 on reaching room 2.
    chase().roomCount = 3;
    Move(true);
    Follow();
    EXPECT_EQ(chase().roomCount, 2);
    Move(false);  // back into room 0, counted before the Seek came
    Follow();
    ASSERT_TRUE(seek());
    EXPECT_EQ(seek()->currentRoom()->roomId, 0);
    EXPECT_EQ(chase().roomCount, 2) << "going back counts nothing";
    // Two rooms ahead before it arrives: followed room by room, counted once.
    Move(true);
    // Stops as soon as the Seek belongs to room 1 but is still coming through the door, so the
    // character can move on before it has arrived.
    for (int i = 0; i < 3000 && seek()->currentRoom()->roomId != 1; ++i)
        game.Step();
    ASSERT_STREQ(state(), "MonGoThroughDoorState") << "still in the doorway";
    g->CheckNextRoomSpawned(g->currentRoomId);
    g->GoToNextRoom();
    Follow();
    ASSERT_TRUE(seek());
    EXPECT_EQ(seek()->currentRoom()->roomId, 2);
    EXPECT_EQ(chase().roomCount, 1);
    EXPECT_EQ(chase().lastRoomId, 2);
    EXPECT_EQ(ListedIn(), 1);
}

TEST_F(SeekChase, WaitsBesideAHiddenCharacterAndResumesTheMomentItComesOut) {
    // Half a unit away, so distance cannot be what keeps the character from being struck.
    seek()->SetPos(player->pos + eng::Vec2{-0.5f, 0});
    const float health = player->currentHealth();
    game.Step(240);
    EXPECT_STREQ(state(), "IdleState_Seek");
    EXPECT_FLOAT_EQ(player->currentHealth(), health) << "never struck while hidden";
    player->hidden = false;
    game.Step();
    EXPECT_STRNE(state(), "IdleState_Seek");
}

TEST_F(SeekChase, TheBoltHitsWhereTheCharacterStoodUnlessItGotAwayInTime) {
    // The rows bracket the moment of aiming: a move of 2.5 at 0.1 s is followed, the same move at
    // 0.25 s is not. They also bracket the bolt's width, since 0.6 aside is still hit and 2.5 is
    // clear.
    struct Case {
        const char* what;
        float moveAt;    // seconds into the strike
        eng::Vec2 move;  // how far the character goes then
        bool hit;
    } cases[] = {
        {"stands still", 0, {0, 0}, true},
        {"steps aside a little after the aim", 0.25f, {0.6f, 0}, true},
        {"gets away after the aim", 0.25f, {2.5f, 0}, false},
        {"gets away before the aim: the bolt follows", 0.1f, {2.5f, 0}, true},
    };
    for (const Case& c : cases) {
        SetUp();
        player->hidden = false;
        player->lookDir = {-1, 0};
        const eng::Vec2 start = player->pos;
        seek()->SetPos(start + eng::Vec2{-1, 0});
        const float health = player->currentHealth();
        // Entered by hand, so the strike's time starts here and frame/60 below is the time into
        // it.
        seek()->stateMachine->ChangeState(seek()->stateMachine->attackState());
        bool moved = false;
        for (int frame = 1; frame <= 30; ++frame) {
            // Moves on the first frame past the given time: 0.25 s is frame 15 exactly, so the
            // move comes before step 16. A moveAt of 0 means no move.
            if (!moved && float(frame) / 60.0f > c.moveAt && c.moveAt > 0) {
                player->SetPos(start + c.move);
                moved = true;
            }
            game.Step();
        }
        EXPECT_EQ(player->currentHealth() < health, c.hit) << c.what;
    }
}

TEST_F(SeekChase, ACharacterInATrapRoomReachedFromAnotherRoomIsFollowedThere) {
    // The trap door is in a later room; the Seek's own room never had one used.
    chase().roomCount = 3;
    TrapDoor* door = nullptr;
    // Spawns rooms as it goes and takes the first trap door beyond room 0. The size is checked
    // because asking for a room need not have lengthened the list that far.
    for (int id = 0; id < 8 && !door; ++id) {
        g->CheckNextRoomSpawned(id);
        Room* room = size_t(id) < g->instantiatedRooms.size() ? g->instantiatedRooms[size_t(id)].get() : nullptr;
        if (room && id > 0) door = room->gameObject().GetComponentInChildren<TrapDoor>(true);
    }
    if (!door || !door->ConnectTrapRoom()) GTEST_SKIP() << "the shipped run has no trap door past room 0";
    Room* doorRoom = door->currentRoom();
    // Stops one room short, so the door's room is still ahead of both the character and the Seek.
    while (g->currentRoomId < doorRoom->roomId - 1)
        g->GoToNextRoom();
    // The Seek one room behind the room with the trap door.
    Room* behind = g->currentRoom.get();
    seek()->SetRoom(behind);
    seek()->SetPos(behind->transform().position().xy() + eng::Vec2{-4, -4});
    // Matches the room the Seek was put into by hand, so its count carries on from there.
    chase().lastRoomId = behind->roomId;
    // The Seek's own room must have no used trap door, or it would not have to look for the
    // character in another room.
    ASSERT_EQ(behind->trapDoorPlayerGone.get(), nullptr);
    player->hidden = false;
    game.Step();
    // No step runs between these moves, so the Seek finds the character two rooms on, already
    // through the trap door.
    g->GoToNextRoom();
    doorRoom->PlayerGo2TrapDoor(door);
    g->GoToTrapRoom(door->nextRoom());
    player->hidden = true;
    game.Step(5);
    ASSERT_TRUE(seek());
    EXPECT_STREQ(state(), "MonGoThroughDoorState") << "it sets off towards the room with the trap door";
    // Also ends if the Seek is removed; the assertion after it tells the two endings apart.
    for (int i = 0; i < 6000 && seek() && seek()->currentRoom() != door->nextRoom(); ++i)
        game.Step();
    ASSERT_TRUE(seek());
    EXPECT_EQ(seek()->currentRoom(), door->nextRoom()) << "and on through the trap door";
    EXPECT_EQ(ListedIn(), 0) << "trap rooms are not in the chain";
}
