/*
 * Checks the puzzles of a room from two sides: slots and levers that unlock the exit door in a
 * running game, and a content check that names puzzles which cannot be completed. The fixture
 * locks the exit door, and tests then add pieces from prefabs and register them with the room.
 * Items reach the hands through PickItem and are used through the character's Interact. Both the
 * way to the hands and the way to the slot take time, so frames are stepped between the actions.
 * The last two tests turn to rooms whose puzzle lacks a piece.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/furniture/LockPart.h"
#include "game/furniture/PickableItem.h"
#include "game/furniture/Switcher.h"
#include "game/player/Player.h"
#include "game/ui/NotifiItemManager.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/RunUnderWay.h"

namespace {

// The first room of the small fixture, its exit door locked, with slots and
// levers put in by hand.
class Puzzles : public RunUnderWay {
protected:
    void SetUp() override {
        RunUnderWay::SetUp();
        if (HasFatalFailure()) return;
        door = room->exitDoor.get();
        ASSERT_NE(door, nullptr);
        // Set before any slot or lever of the test exists, so a door found open later was opened
        // by the piece under test.
        door->locked = true;
        player->SetPos({0, -2.6f});
        game.Step();
    }
    // Puts a prefab into the room at x and lists its component as furniture. T must be a component
    // the prefab carries, since the result of GetComponent is dereferenced at once.
    template <class T>
    T& Make(const std::string& prefab, float x) {
        eng::GameObject& object =
            game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/" + prefab), &room->gameObject());
        object.transform().SetPosition({x, -2.1f, 0});
        T& made = *object.GetComponent<T>();
        room->furnitureItems.emplace_back(&made);
        made.AutoScale(room);
        return made;
    }
    LockPart& MakeSlot(const std::string& shape, float x) {
        LockPart& slot = Make<LockPart>("puzzles/slot_" + shape, x);
        // A slot goes into two lists: furnitureItems, through Make, and lockParts. A lever goes
        // into the first alone.
        room->lockParts.emplace_back(&slot);
        return slot;
    }
    // Puts an item of the fixture into the character's hands.
    void Carry(const std::string& prefab, float settle = 0.5f) {
        eng::GameObject& object =
            game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/" + prefab), &room->gameObject());
        ASSERT_TRUE(player->PickItem(object.GetComponent<PickableItem>(), 0));
        // The item is still on its way when PickItem returns, and settle is the time it gets to
        // arrive. The default of 0.5 gives 30 frames; 0 asks for none.
        Seconds(settle);
    }
    const Furniture* Prompted() { return game.gamePlay().notifiItemManager->currentNotifiItem.get(); }
    void Seconds(float s) { game.Step(int(s * 60 + 0.5f)); }
    // The slot is used the way the prompt's button uses it.
    void Fill(LockPart& slot) {
        // Interact takes no argument and acts on the furniture at hand, so the slot must already
        // be the current one. Callers therefore step frames after moving the character and before
        // filling.
        ASSERT_EQ(player->currentFurniture.get(), &slot);
        player->Interact();
    }

    Door* door = nullptr;
};

}  // namespace

TEST_F(Puzzles, ASlotOffersItselfOnlyWhileThePaintingOfItsShapeIsCarried) {
    LockPart& slot = MakeSlot("square", 0);
    // The rows go from empty hands through a key and a painting of another shape to the matching
    // one, so only the last may offer the slot.
    struct Case {
        const char* carried;  // prefab, or none
        bool offered;
    } cases[] = {{nullptr, false},
                 {"furniture/drawer_key", false},
                 {"puzzles/painting_circle", false},
                 {"puzzles/painting_square", true}};
    for (const Case& c : cases) {
        if (c.carried) Carry(c.carried);
        game.Step(2);
        const char* what = c.carried ? c.carried : "nothing";
        EXPECT_EQ(slot.CanInteract(), c.offered) << what;
        EXPECT_EQ(Prompted() == &slot, c.offered) << what;
        // UseItem gives back what was carried, or null in the first row. The item is destroyed and
        // a frame stepped so that the next row starts with empty hands.
        if (PickableItem* held = player->UseItem()) game.runtime().Destroy(&held->gameObject());
        game.Step();
    }
    EXPECT_TRUE(door->locked);
}

TEST_F(Puzzles, TheExitOpensWhenTheLastPaintingHasLandedInItsSlot) {
    // All three slots are in the room before the first is filled, so filling the square leaves two
    // empty and the door has a reason to stay locked.
    LockPart& square = MakeSlot("square", -1);
    LockPart& circle = MakeSlot("circle", 1);
    LockPart& hexa = MakeSlot("hexa", 3);

    player->SetPos({-1, -2.6f});
    Carry("puzzles/painting_square");
    Fill(square);
    EXPECT_EQ(player->carriedItem(), EPickable::Null) << "the painting left the hands";
    Seconds(1);
    ASSERT_TRUE(square.installed());
    EXPECT_TRUE(door->locked) << "one slot of three is not enough";
    EXPECT_FALSE(square.CanInteract()) << "a filled slot stays filled";

    // Two paintings in the air at once (this character's hands take them at
    // once): the one that lands first must not open the door for the other.
    player->SetPos({1, -2.6f});
    Carry("puzzles/painting_circle");
    Fill(circle);
    game.Step(5);
    // A settle time of 0 leaves out the usual half second, which could let the circle land before
    // this painting is even used. The two frames after the move let the third slot become the
    // current furniture.
    Carry("puzzles/painting_hexa", 0);
    player->SetPos({3, -2.6f});
    game.Step(2);
    Fill(hexa);
    EXPECT_TRUE(hexa.interacted());
    EXPECT_FALSE(hexa.installed());
    int frames = 0;
    // The door is checked before each step, so it is seen locked after every frame of the flight
    // but the one in which the painting lands. The bound of 120 frames, two seconds, ends the loop
    // if it never does, and the assertion below then fails.
    while (!hexa.installed() && frames < 120) {
        EXPECT_TRUE(door->locked) << "frame " << frames << " of the last flight";
        game.Step();
        ++frames;
    }
    ASSERT_TRUE(circle.installed());
    ASSERT_TRUE(hexa.installed());
    EXPECT_GT(frames, 1) << "the painting flies, it does not jump";
    EXPECT_FALSE(door->locked) << "the door opens in the frame the last painting lands";
    const PickableItem* hung = nullptr;
    // The parent may hold children that are not items, so the first one with a PickableItem is
    // taken. If there is none, hung stays null and the assertion stops the test before it is used.
    for (const auto& child : hexa.placeParent->gameObject().children())
        if (!hung) hung = child->GetComponent<PickableItem>();
    ASSERT_NE(hung, nullptr) << "the painting hangs in its slot";
    EXPECT_EQ(hung->itemType, EPickable::Painting_Hexa);
}

TEST_F(Puzzles, ALeverUnlocksTheDoorOneSecondAfterItIsPulledAndOnlyOnce) {
    Switcher& lever = Make<Switcher>("puzzles/lever", 0);
    EXPECT_TRUE(lever.closeObj->activeSelf());
    EXPECT_FALSE(lever.openObj->activeSelf());
    game.Step(2);
    ASSERT_EQ(Prompted(), &lever) << "a lever needs nothing in the hands";
    player->Interact();
    EXPECT_FALSE(lever.closeObj->activeSelf());
    EXPECT_TRUE(lever.openObj->activeSelf());
    EXPECT_FALSE(lever.CanInteract());
    // 0.95 seconds is 57 frames and the 0.1 below adds 6, so the two checks stand at frames 57 and
    // 63, on either side of the sixtieth.
    Seconds(0.95f);
    EXPECT_TRUE(door->locked) << "not before the second is up";
    Seconds(0.1f);
    EXPECT_FALSE(door->locked);

    // Locked again by something else, a second pull does nothing.
    door->locked = true;
    game.Step(2);
    EXPECT_NE(Prompted(), &lever);
    // Called on the lever itself, because it is no longer prompted and the character's Interact
    // would not reach it. Two seconds is double the delay, long enough for a second unlocking to
    // show.
    lever.Interact();
    Seconds(2);
    EXPECT_TRUE(door->locked);
    EXPECT_TRUE(lever.openObj->activeSelf());
}

TEST(PuzzleContent, TheValidatorNamesAnUnsolvableSlotAndALeverWithNoDoor) {
    const ContentCheckResult result = CheckContent(std::string(GAME_TEST_FIXTURES) + "/world");
    // Looks for the text anywhere in a problem line, so part of a message is enough. The negative
    // check gains from this: the short slot name would match whichever room it was reported in.
    auto reports = [&](const std::string& text) {
        return std::any_of(result.problems.begin(), result.problems.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(reports("prefab prefabs/incomplete/gallery: gallery: Room: slot SlotCircle takes Painting_Circle"));
    EXPECT_FALSE(reports("slot SlotSquare")) << "the hidden square painting fits into the table";
    EXPECT_TRUE(reports("prefab prefabs/incomplete/lever_room: lever_room: Room: lever Lever has no door to open"));
}

TEST_F(Puzzles, AnUnsolvableRoomOpensItsExitAtOnceAndALeverWithNoDoorDoesNothing) {
    // Cleared first, so the line searched for below was written for this room and not while the
    // run was starting.
    eng::Log::Clear();
    GamePlay& gamePlay = game.gamePlay();
    eng::GameObject& made = game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/incomplete/gallery"),
                                                       &gamePlay.gameObject());
    Room& gallery = *made.GetComponent<Room>();
    // This call and two frames are all the room gets before its door is checked, so the unlocking
    // needs nothing from the character.
    gallery.SetData(7, 0);
    game.Step(2);
    ASSERT_NE(gallery.exitDoor.get(), nullptr);
    EXPECT_FALSE(gallery.exitDoor->locked) << "the run goes on past a puzzle that cannot be solved";
    const std::vector<std::string> lines = eng::Log::Lines();
    // Both names must stand in the same line, so that the log tells which slot of which room
    // cannot be filled.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("gallery") != std::string::npos && line.find("SlotCircle") != std::string::npos;
    }));

    eng::GameObject& bare = game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/incomplete/lever_room"),
                                                       &gamePlay.gameObject());
    Room& leverRoom = *bare.GetComponent<Room>();
    leverRoom.SetData(8, 0);
    game.Step();
    // The list holds pieces by a base type. The cast gives null if the first entry is not a lever,
    // and the assertion then stops the test.
    auto* lever = dynamic_cast<Switcher*>(leverRoom.furnitureItems[0].get());
    ASSERT_NE(lever, nullptr);
    lever->Interact();
    // Runs past the one-second delay of a lever, so the moment at which it would unlock a door has
    // come and gone with no door there.
    Seconds(1.5f);
    EXPECT_TRUE(lever->openObj->activeSelf());
}
