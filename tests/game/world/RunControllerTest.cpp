/*
 * Checks how a run builds its rooms, keeps them active, moves between them and replaces them, on a
 * small world started afresh for each test. The chain has six rooms in groups of one, three and
 * two, 24 units apart, and trap rooms are held in a list of their own. CheckNextRoomSpawned builds
 * the group behind a door, and GoToNextRoom and GoToPrevRoom then move the current room, so the
 * tests build a group before they walk into it. The last tests compare whole room layouts between
 * seeds, since the seed alone may decide the order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/nav/NavGrid.h"
#include "engine/render/Camera.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/ui/SettingsUI.h"
#include "game/world/BackwardDoor.h"
#include "game/world/GameManager.h"
#include "game/world/Room.h"
#include "game/world/RoomMonsterTrigger.h"
#include "game/world/TrapDoor.h"
#include "support/TestGame.h"

namespace {

// Ids come out in list order, so callers can compare them with an ordered list. Empty references
// are skipped, and activeInHierarchy also leaves out a room whose parent is inactive.
std::vector<int> ActiveRoomIds(GamePlay& g) {
    std::vector<int> ids;
    for (const auto& room : g.instantiatedRooms) {
        if (room && room->gameObject().activeInHierarchy()) ids.push_back(room->roomId);
    }
    return ids;
}

class RunController : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the bodies use gamePlay()
    // without checking the start again.
    void SetUp() override { ASSERT_TRUE(game.Start()); }
    TestGame game;
};

}  // namespace

TEST_F(RunController, BuildsTheFirstGroupAndThePoolOfTrapRooms) {
    GamePlay& g = game.gamePlay();
    EXPECT_EQ(g.totalRooms(), 6);
    ASSERT_EQ(g.instantiatedRooms.size(), 1u) << "only group 0 is built at the start";
    Room& start = *g.instantiatedRooms[0];
    EXPECT_EQ(start.gameObject().name, "start");
    EXPECT_EQ(g.currentRoom.get(), &start);
    EXPECT_TRUE(start.gameObject().activeInHierarchy());
    EXPECT_TRUE(start.backwardDoor->locked);
    EXPECT_FALSE(start.backwardDoor->gameObject().activeSelf()) << "room 0 has no way back";

    ASSERT_EQ(g.instantiatedTrapRooms.size(), 2u);
    for (size_t j = 0; j < 2; ++j) {
        const Room& trap = *g.instantiatedTrapRooms[j];
        // Trap rooms share the chain's spacing of 24 but stand 30 higher: the second is at (24,
        // 30, 0), while room 1 is at (24, 0, 0).
        EXPECT_EQ(trap.transform().position(), (eng::Vec3{24.0f * float(j), 30, 0}));
        EXPECT_FALSE(trap.gameObject().activeInHierarchy());
        EXPECT_TRUE(trap.isTrapRoom());
        EXPECT_TRUE(trap.backwardDoor->gameObject().activeSelf()) << "the room-0 rule is for the main chain only";
    }

    Player& player = *g.player;
    EXPECT_TRUE(player.gameObject().activeInHierarchy());
    EXPECT_EQ(player.gameObject().parent(), &start.gameObject());
    EXPECT_EQ(player.pos, (eng::Vec2{-3, -4.5f}));
    EXPECT_TRUE(player.inputFrozen()) << "input waits for the play button";
    g.LetsGo();
    EXPECT_FALSE(player.inputFrozen());
}

TEST_F(RunController, BuildsEachGroupOnceInARandomOrderWhenItsFirstDoorIsChecked) {
    GamePlay& g = game.gamePlay();
    // Room 0 is the whole of group 0, so its door leads to the next group and all three of that
    // group's rooms are built together: 1 + 3 = 4.
    EXPECT_TRUE(g.CheckNextRoomSpawned(0));
    ASSERT_EQ(g.instantiatedRooms.size(), 4u);
    std::set<std::string> names;
    for (int id = 1; id <= 3; ++id) {
        const Room& room = *g.instantiatedRooms[size_t(id)];
        EXPECT_EQ(room.roomId, id);
        EXPECT_EQ(room.transform().position(), (eng::Vec3{24.0f * float(id), 0, 0}));
        // A set, because the order within the group depends on the seed. A room built twice would
        // leave fewer than three names and fail the comparison.
        names.insert(room.gameObject().name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(ActiveRoomIds(g), (std::vector<int>{0, 1})) << "a group's first room is built active";

    EXPECT_TRUE(g.CheckNextRoomSpawned(1)) << "room 2 exists, nothing more is built";
    EXPECT_EQ(g.instantiatedRooms.size(), 4u);
    // Room 3 ends its group, so its door brings the last two rooms: 4 + 2 = 6, which is
    // totalRooms().
    EXPECT_TRUE(g.CheckNextRoomSpawned(3));
    EXPECT_EQ(g.instantiatedRooms.size(), 6u);
    EXPECT_FALSE(g.CheckNextRoomSpawned(5)) << "the last door leads out of the chain";
    EXPECT_EQ(g.instantiatedRooms.size(), 6u);
}

TEST(RunOrder, TwoRunsUsuallyOrderAGroupDifferently) {
    std::set<std::string> orders;
    // Three rooms have only six possible orders, so two given seeds may well agree. Six seeds are
    // tried, and two different orders among them are enough.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        TestGame other(std::string(GAME_TEST_FIXTURES) + "/world", seed);
        ASSERT_TRUE(other.Start());
        other.gamePlay().CheckNextRoomSpawned(0);
        std::string order;
        for (int id = 1; id <= 3; ++id)
            order += other.gamePlay().instantiatedRooms[size_t(id)]->gameObject().name;
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(RunController, KeepsOnlyTheRoomsBesideTheCurrentOneActive) {
    GamePlay& g = game.gamePlay();
    // Doors 0 and 3 build rooms 1 to 5 before the walk, so room 4 exists and can be active beside
    // room 3.
    g.CheckNextRoomSpawned(0);
    g.CheckNextRoomSpawned(3);
    g.GoToNextRoom();
    g.GoToNextRoom();
    g.GoToNextRoom();
    EXPECT_EQ(g.currentRoomId, 3);
    EXPECT_EQ(ActiveRoomIds(g), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(g.player->gameObject().parent(), &g.currentRoom->gameObject());
    EXPECT_EQ(g.player->highestRoomId, 3);

    g.GoToPrevRoom(false);
    EXPECT_EQ(g.currentRoomId, 2);
    EXPECT_EQ(ActiveRoomIds(g), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g.player->highestRoomId, 2) << "going back lowers it";

    // The camera keeps the view's lower edge 5.4 below the room.
    eng::Camera* camera = eng::Camera::main();
    // Room 2 stands at 2 * 24 = 48. For the height, a camera size of 4.44 would put the centre at
    // -0.96, and -0.96 - 4.44 gives the lower edge of -5.4 again.
    EXPECT_FLOAT_EQ(camera->transform().position().x, 48);
    EXPECT_NEAR(camera->transform().position().y, -(5.4f - camera->orthographicSize), 1e-5);
    // The navigation grid is re-centred on every entry.
    EXPECT_EQ(g.navGrid->scannedCenter(), (eng::Vec2{48, -3.8f}));
}

TEST_F(RunController, TrapRoomsAreEnteredAndLeftWithoutMovingTheChain) {
    GamePlay& g = game.gamePlay();
    Room* trap = g.GetRndTrapRoom(0);
    ASSERT_NE(trap, nullptr);
    g.player->inPathRoom = g.currentRoom;
    g.GoToTrapRoom(trap);
    EXPECT_EQ(g.currentRoom.get(), trap);
    // The id keeps the place in the chain while currentRoom points at the trap room, so the two
    // must not be assumed to name the same room during a visit.
    EXPECT_EQ(g.currentRoomId, 0);
    EXPECT_NEAR(eng::Camera::main()->transform().position().y, 30 - (5.4f - eng::Camera::main()->orthographicSize),
                1e-4);
    g.GoToPrevRoom(true);
    EXPECT_EQ(g.currentRoom.get(), g.instantiatedRooms[0].get());
}

TEST_F(RunController, AFreeTrapRoomIsGivenOnceAndThenThereIsNone) {
    GamePlay& g = game.gamePlay();
    eng::GameObject& doorObject = game.runtime().CreateObject("Trap door");
    TrapDoor& door = doorObject.AddComponent<TrapDoor>();
    std::set<Room*> given;
    for (int i = 0; i < 2; ++i) {
        Room* room = g.GetRndTrapRoom(0);
        ASSERT_NE(room, nullptr);
        // Each room's way back is connected to a door before the next request, so that request is
        // made with the earlier room already taken. The set below reaches two only if the requests
        // gave different rooms.
        room->backwardDoor->TrapDoorConnect(&door);
        given.insert(room);
    }
    EXPECT_EQ(given.size(), 2u);
    EXPECT_EQ(g.GetRndTrapRoom(0), nullptr) << "no free trap room left: the door stays shut";
    EXPECT_EQ(g.GetRndTrapRoom(7), nullptr);
}

TEST_F(RunController, FindsRoomsByPositionAndNeighbour) {
    GamePlay& g = game.gamePlay();
    Room* room0 = g.instantiatedRooms[0].get();
    EXPECT_EQ(g.GetSpawnedRoom(*room0, true), nullptr) << "room 1 is not built yet";
    EXPECT_EQ(g.GetSpawnedRoom(*room0, false), nullptr);
    EXPECT_EQ(g.GetRoom(13.5f), nullptr);

    g.CheckNextRoomSpawned(0);
    Room* room1 = g.instantiatedRooms[1].get();
    EXPECT_EQ(g.GetSpawnedRoom(*room0, true), room1);
    EXPECT_EQ(g.GetSpawnedRoom(*room1, false), room0);
    EXPECT_EQ(g.GetRoom(-20), room0);
    // The border between rooms 0 and 1 lies between 13.4 and 13.5, not halfway at 12. Before room
    // 1 was built, 13.5 gave no room at all. The last position, 24 * 4 + 13.5 = 109.5, is far past
    // room 3 at 72, the last one built so far.
    EXPECT_EQ(g.GetRoom(13.4f), room0);
    EXPECT_EQ(g.GetRoom(13.5f), room1);
    EXPECT_EQ(g.GetRoom(24 * 4 + 13.5f), nullptr);
    g.CheckNextRoomSpawned(3);
    EXPECT_EQ(g.GetSpawnedRoom(*g.instantiatedRooms[5], true), nullptr) << "the last room has none after it";
}

TEST_F(RunController, ARestartReplacesTheRoomsAndKeepsTheProfile) {
    GamePlay& g = game.gamePlay();
    g.CheckNextRoomSpawned(0);
    // The references are copied because the restart refills the list itself. Each copy then tells
    // whether its old room still exists.
    std::vector<eng::Ref<Room>> old = g.instantiatedRooms;
    old.push_back(g.instantiatedTrapRooms[0]);
    g.CollectCoin(5);
    EXPECT_EQ(g.coinCollected, 5);
    g.SpawnFromStart();
    game.Step();
    for (const auto& room : old)
        EXPECT_FALSE(room) << "rooms of the previous run are destroyed";
    // The 5 coins are counted in two places: the run's own count starts again at 0, while the user
    // data keeps them.
    EXPECT_EQ(g.coinCollected, 0);
    EXPECT_EQ(GameManager::instance()->userData().coin(), 5);
    EXPECT_TRUE(g.player) << "the player survives the restart";
    EXPECT_EQ(g.instantiatedRooms.size(), 1u);
}

TEST_F(RunController, TheBoosterOfferShowsOncePerRunAndSettingsKnowWhenAtHome) {
    GamePlay& g = game.gamePlay();
    g.OpenBoosterUI();
    EXPECT_TRUE(g.boosterUI->activeSelf());
    // Closed by hand, so that a second opening in the same run would be noticed.
    g.boosterUI->SetActive(false);
    g.OpenBoosterUI();
    EXPECT_FALSE(g.boosterUI->activeSelf());

    g._OpenSetting();
    EXPECT_TRUE(g.settingsUI->openedAtHome);
    g.CheckNextRoomSpawned(0);
    g.GoToNextRoom();
    g._OpenSetting();
    EXPECT_FALSE(g.settingsUI->openedAtHome);
}

TEST_F(RunController, ARoomMonsterComesWithItsTriggerOnceAndNeverAfterAKill) {
    GamePlay& g = game.gamePlay();
    g.CheckNextRoomSpawned(0);
    Room* lurkerRoom = nullptr;
    // The group's order is shuffled, so the room is looked up by its monster type and not by an
    // id.
    for (const auto& room : g.instantiatedRooms) {
        if (room->roomMonsterType == EMonster::RoomMonster_Rush) lurkerRoom = room.get();
    }
    ASSERT_NE(lurkerRoom, nullptr);
    lurkerRoom->Enable();
    game.Step();
    EXPECT_FALSE(lurkerRoom->roomMonster) << "no monster before the trigger";
    RoomMonsterTrigger* trigger = lurkerRoom->gameObject().GetComponentInChildren<RoomMonsterTrigger>();
    trigger->Trigger();
    ASSERT_TRUE(lurkerRoom->roomMonster);
    // Kept to show first that a second trigger leaves the same monster in place, and later that
    // the kill destroyed it.
    eng::Ref<Monster> monster = lurkerRoom->roomMonster;
    trigger->Trigger();
    EXPECT_EQ(lurkerRoom->roomMonster, monster);
    EXPECT_EQ(lurkerRoom->allMonsters.size(), 1u);

    lurkerRoom->KillRoomMonsters();
    game.Step();
    EXPECT_FALSE(monster);
    EXPECT_TRUE(lurkerRoom->allMonsters.empty());
    // Called directly, past the trigger, so the refusal has to come from the room and not from a
    // trigger already used.
    lurkerRoom->CreateRoomMonster();
    EXPECT_FALSE(lurkerRoom->roomMonster) << "a killed room makes no monster again";
}

// The ratio is 16:9 divided by the screen's own shape, and the camera size is 5.4 times that: 1600
// x 740 gives 1.7778 / 2.1622 = 0.8222, and 5.4 * 0.8222 = 4.44. The requested height is 1080 in
// every case and the width follows the shape: 1080 * 1600 / 740 = 2335.1, kept as 2335.
TEST(CamRatio, FollowsTheScreenShape) {
    struct Case {
        int w, h;
        float ratio, ortho;
        int requestedWidth;
    } cases[] = {{1920, 1080, 1.0f, 5.4f, 1920},
                 {2340, 1080, 0.8205f, 4.431f, 2340},
                 {1600, 740, 0.8222f, 4.44f, 2335},
                 {1080, 1080, 1.7778f, 9.6f, 1080}};
    for (const Case& c : cases) {
        TestGame game(std::string(GAME_TEST_FIXTURES) + "/world", 1, c.w, c.h);
        ASSERT_TRUE(game.Start());
        EXPECT_NEAR(GameManager::instance()->camRatio(), c.ratio, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(eng::Camera::main()->orthographicSize, c.ortho, 2e-3) << c.w << "x" << c.h;
        EXPECT_EQ(game.runtime().screen().requestedWidth, c.requestedWidth);
        EXPECT_EQ(game.runtime().screen().requestedHeight, 1080);
        EXPECT_EQ(game.runtime().screen().targetFrameRate, 60);
    }
}

namespace {

// The names of the run's rooms, built group by group as a walk would, with
// `draws` values taken from the shared random source before each group, as
// weather and scares do a varying number of times. `runs` set-ups first.
std::vector<std::string> RoomOrder(uint64_t seed, int draws, int runs = 1) {
    TestGame game{std::string(GAME_TEST_FIXTURES) + "/world", seed};
    // EXPECT and not ASSERT, because gtest's fatal assertions cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(game.Start());
    GamePlay& g = game.gamePlay();
    // Counts from 1, since Start has already set up the first run.
    for (int run = 1; run < runs; ++run)
        g.SpawnFromStart();
    // With six rooms this checks doors 0 to 4; door 5 leads out of the chain. The draws come right
    // before each check, so an order taken from the shared source would shift with their number.
    for (int32_t id = 0; id + 1 < g.totalRooms(); ++id) {
        for (int i = 0; i < draws; ++i)
            eng::Random::Current().NextBits();
        g.CheckNextRoomSpawned(id);
    }
    std::vector<std::string> names;
    // An empty place still adds an entry, so the size of the result matches the room list.
    for (const auto& room : g.instantiatedRooms)
        names.push_back(room ? room->gameObject().name : "?");
    return names;
}

}  // namespace

TEST(RunLayout, OneSeedGivesOneRoomOrderWhateverElseDrawsRandomNumbers) {
    std::set<std::vector<std::string>> orders;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        const std::vector<std::string> quiet = RoomOrder(seed, 0);
        ASSERT_EQ(quiet.size(), 6u) << "every room is built";
        for (int draws : {1, 7, 40})
            EXPECT_EQ(RoomOrder(seed, draws), quiet) << "seed " << seed << ", " << draws << " draws between groups";
        orders.insert(quiet);
    }
    EXPECT_GT(orders.size(), 1u) << "different seeds give different runs";
}

TEST(RunLayout, ASecondRunIsFixedByTheSeedAndDiffersFromTheFirst) {
    bool anyDiffers = false;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        const std::vector<std::string> second = RoomOrder(seed, 0, 2);
        EXPECT_EQ(RoomOrder(seed, 9, 2), second) << "seed " << seed;
        // One differing seed is enough: three rooms and two rooms allow at most 6 * 2 = 12
        // layouts, so both runs of a seed can fall alike by chance.
        anyDiffers = anyDiffers || second != RoomOrder(seed, 0, 1);
    }
    EXPECT_TRUE(anyDiffers) << "a new run of the session gets a layout of its own";
}

// The offers of rooms 1 and 2 belong to the chain: a side room that happens
// to carry the same number shows neither.
TEST_F(RunController, EnteringATrapRoomNumberedOneOrTwoOpensNoPanel) {
    GamePlay& g = game.gamePlay();
    Room* trap = g.instantiatedTrapRooms[0].get();
    ASSERT_TRUE(trap->isTrapRoom());
    auto coinPanel = [&g] { return g.collectedCoinText->gameObject().parent(); };
    // Hidden first, so that the panel being active later can only come from entering a room.
    coinPanel()->SetActive(false);
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        trap->roomId = id;
        g.player->currentRoom = trap;
        g.player->Entered();
        EXPECT_FALSE(g.boosterUI->activeSelf());
        EXPECT_FALSE(coinPanel()->activeSelf());
    }
    // The counter-check: the same direct call to Entered does open the offer in the chain's room
    // 1, so the trap room's silence is not just Entered doing nothing.
    g.CheckNextRoomSpawned(0);
    g.player->currentRoom = g.instantiatedRooms[1];
    g.player->Entered();
    EXPECT_TRUE(g.boosterUI->activeSelf()) << "room 1 of the chain still offers boosters";
}
