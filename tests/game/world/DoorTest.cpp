/*
 * Plays door passages in a started run: the exit door, the locked door and its key, the trap door
 * and its room, the steel door, and the pause after a push. The character's controlDir stands for
 * the player's input, and a door reads it when the character touches its trigger. The tests then
 * step the game until the room has changed or a timer has run out, and check the state of door,
 * room and character.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/furniture/PickableItem.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/world/BackwardDoor.h"
#include "game/world/Door.h"
#include "game/world/DoorPassage.h"
#include "game/world/Room.h"
#include "game/world/TrapDoor.h"
#include "support/RunUnderWay.h"

namespace {

// The shipped run: the character in room 0, the run started.
class Doors : public RunUnderWay {
protected:
    Doors() : RunUnderWay(GAME_CONTENT_DIR, 5) {}
    void SetUp() override {
        RunUnderWay::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // a game that did not start would be stepped.
        if (HasFatalFailure()) return;
        game.Step();
    }
    // The frame limit keeps a stuck character from hanging the test. Reaching it is not a failure
    // in itself, so callers check the outcome afterwards.
    void WalkUntil(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i)
            game.Step();
    }
};

}  // namespace

TEST_F(Doors, APushAlongTheDoorwayPassesItAndAWeakOrSlantedOneDoesNot) {
    Door& door = *g->currentRoom->exitDoor;
    // Straight pushes show that the needed strength lies between 0.7 and 0.8. The slanted ones all
    // have a length of about 1, so there the angle decides: 20 degrees passes, 46 does not.
    struct Case {
        eng::Vec2 push;
        bool passes;
    } cases[] = {{{1, 0}, true},
                 {{0.8f, 0}, true},
                 {{0.7f, 0}, false},
                 {{0.6947f, 0.7193f}, false} /* 46 degrees */,
                 {{0.643f, 0.766f}, false} /* 50 */,
                 {{0.94f, 0.34f}, true} /* 20 */,
                 {{-1, 0}, false}};
    for (const Case& c : cases) {
        player->controlDir = c.push;
        EXPECT_EQ(DoorPassage::PushingPlayer(*player->col, door.trigger.get()) != nullptr, c.passes)
            << c.push.x << "," << c.push.y;
    }
}

TEST_F(Doors, WalkingIntoTheExitDoorTakesTheCharacterToTheNextRoom) {
    // Keeps hold of the first room, since currentRoom points to the next one after the passage.
    eng::Ref<Room> room0 = g->currentRoom;
    player->SetPos({7.4f, -3.8f});
    player->Move({1, 0});
    // The door's push test reads controlDir, so it is set along with the call to Move.
    player->controlDir = {1, 0};
    // Waits for the room change and for the end of the passage, because the checks below expect a
    // character that is idle again.
    WalkUntil([&] { return g->currentRoomId == 1 && !player->goingThroughDoor; });
    EXPECT_EQ(g->currentRoomId, 1);
    EXPECT_TRUE(room0->exitDoor->opened);
    EXPECT_FALSE(room0->exitDoor->plateObj->activeSelf()) << "the leaf stays open once passed";
    EXPECT_EQ(player->stateName(), std::string("idle"));
    EXPECT_EQ(g->instantiatedRooms.size(), 1 + g->roomGroups[1].rooms.size()) << "the next group was built on the way";
}

TEST_F(Doors, ALockedDoorRefusesWithoutAKeyAndTakesOneFromTheHand) {
    // Builds the rooms beyond room 0 first, so that the door has somewhere to lead.
    ASSERT_TRUE(g->CheckNextRoomSpawned(0));
    Room* room0 = g->currentRoom.get();
    Door& door = *room0->exitDoor;
    door.locked = true;
    door.lockObj->SetActive(true);
    player->SetPos({6.6f, -3.8f});
    game.Step();

    door.Interact();
    EXPECT_TRUE(door.locked);
    EXPECT_TRUE(door.tutText->activeSelf()) << "the hint shows";
    // Ten frames more than the two seconds the hint stays up, at 60 frames a second.
    game.Step(130);
    EXPECT_FALSE(door.tutText->activeSelf()) << "for two seconds";

    eng::GameObject& keyObject = game.runtime().CreateObject("Key");
    PickableItem& key = keyObject.AddComponent<PickableItem>();
    key.itemType = EPickable::Key;
    ASSERT_TRUE(player->PickItem(&key, 0));
    // Gives the key time to reach the hand; the door can take only an item that is being carried.
    game.Step(20);
    EXPECT_EQ(player->carriedItem(), EPickable::Key);
    // The door destroys the key once it is used. The Ref then turns false, where the plain
    // reference would dangle.
    eng::Ref<PickableItem> keyRef(&key);
    door.Interact();
    EXPECT_EQ(player->carriedItem(), EPickable::Null) << "taken from the hand";
    game.Step(16);  // the key flies into the lock in a quarter second
    EXPECT_FALSE(keyRef);
    EXPECT_FALSE(door.locked);
    EXPECT_FALSE(door.lockObj->activeSelf());
    // No push is needed: the Interact that used the key goes on to walk the character through.
    WalkUntil([&] { return g->currentRoomId == 1; });
    EXPECT_EQ(g->currentRoomId, 1) << "and the character walks through";
}

TEST_F(Doors, ATrapDoorLeadsToTheSameTrapRoomAndBack) {
    eng::GameObject& hatch = game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/doors/trapdoor"),
                                                        &g->currentRoom->gameObject());
    hatch.transform().localPosition = {-2, -3.75f, 0};
    TrapDoor& trapDoor = *hatch.GetComponent<TrapDoor>();
    trapDoor.AutoScale(g->currentRoom.get());
    Room* room0 = g->currentRoom.get();

    trapDoor.Interact();
    WalkUntil([&] { return g->currentRoom.get() != room0 && !player->goingThroughDoor; });
    Room* trapRoom = trapDoor.nextRoom();
    ASSERT_NE(trapRoom, nullptr);
    EXPECT_EQ(g->currentRoom.get(), trapRoom);
    EXPECT_NEAR(g->currentRoom->transform().position().y, 30, 1e-4);
    // The character remembers which room it left, and the way back leads there.
    EXPECT_EQ(player->inPathRoom.get(), room0);

    player->controlDir = {-1, 0};
    // The trigger is called directly, so the character need not walk up to the door first. The
    // push points left because this door leads back.
    trapRoom->backwardDoor->OnTriggerStay(*player->col);
    WalkUntil([&] { return g->currentRoom.get() == room0 && !player->goingThroughDoor; });
    EXPECT_EQ(g->currentRoom.get(), room0);
    EXPECT_NEAR(player->pos.x, trapDoor.frontPos().x, 0.06f) << "back at the trap door's front point";

    // Ends the first use so that the door can be used again. The second use must find the room
    // already made and not build another.
    trapDoor.Uninteract();
    trapDoor.Interact();
    EXPECT_EQ(trapDoor.nextRoom(), trapRoom) << "the same trap room for the rest of the run";
}

TEST_F(Doors, ASteelDoorOpensOnlyASecondAfterItsRoomUnlocksIt) {
    eng::GameObject& object = game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/doors/steel"),
                                                         &g->currentRoom->gameObject());
    Door& steel = *object.GetComponent<Door>();
    steel.AutoScale(g->currentRoom.get());
    steel.locked = true;
    game.Step();
    steel.Unlock();
    // The animation starts at once, while locked stays set until the second is over: it still
    // holds at 30 frames and is clear at 62.
    EXPECT_EQ(steel.skeleton->state().current()->animationName(), "open");
    game.Step(30);
    EXPECT_TRUE(steel.locked) << "still shut half a second in";
    game.Step(32);
    EXPECT_FALSE(steel.locked);
}

// One walk into a doorway is one passage: after a push that passes a door it
// ignores its trigger for a second.
TEST_F(Doors, APassingPushLeavesTheDoorDeafForASecond) {
    Door& door = *g->currentRoom->exitDoor;
    // Passed by reference and cleared by the door a second later, so it must outlive the frames
    // stepped below.
    bool deaf = false;
    player->controlDir = {1, 0};
    EXPECT_TRUE(DoorPassage::Pushed(door, deaf, *player->col, door.trigger.get()));
    EXPECT_TRUE(deaf);
    EXPECT_FALSE(DoorPassage::Pushed(door, deaf, *player->col, door.trigger.get())) << "the same push again";
    // 55 frames are just under a second; the ten after them take it past.
    game.Step(55);
    EXPECT_FALSE(DoorPassage::Pushed(door, deaf, *player->col, door.trigger.get()));
    game.Step(10);
    EXPECT_FALSE(deaf);
    // A push that doesn't pass must leave the flag clear, or a light touch would make the door
    // ignore the real push after it.
    player->controlDir = {0.5f, 0};
    EXPECT_FALSE(DoorPassage::Pushed(door, deaf, *player->col, door.trigger.get())) << "too weak a push";
    EXPECT_FALSE(deaf);
    player->controlDir = {1, 0};
    EXPECT_TRUE(DoorPassage::Pushed(door, deaf, *player->col, door.trigger.get()));

    // Each kind of door goes by it; locked ones stay shut but deaf alike.
    ASSERT_TRUE(g->CheckNextRoomSpawned(0));
    BackwardDoor* back = g->instantiatedRooms[1]->backwardDoor.get();
    ASSERT_NE(back, nullptr);
    g->instantiatedRooms[1]->gameObject().SetActive(true);
    Door& next = *g->instantiatedRooms[1]->exitDoor;
    // Locked doors keep the character where it is, so both can be tried one after the other from
    // the same place.
    next.locked = true;
    back->locked = true;
    struct Case {
        const char* what;
        eng::Vec2 push;
        std::function<void()> trigger;
        std::function<bool()> deafNow;
    } cases[] = {
        {"exit door", {1, 0}, [&] { next.OnTriggerStay(*player->col); }, [&] { return next.autoGo; }},
        {"way back", {-1, 0}, [&] { back->OnTriggerStay(*player->col); }, [&] { return back->autoGo; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->controlDir = c.push;
        c.trigger();
        EXPECT_TRUE(c.deafNow());
        EXPECT_FALSE(player->goingThroughDoor) << "locked: no way through";
        game.Step(65);
        EXPECT_FALSE(c.deafNow());
    }
}
