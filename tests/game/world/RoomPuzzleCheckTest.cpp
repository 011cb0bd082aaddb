/*
 * Clones one gallery prefab per case, changes the copy's hidden items and the key type of its
 * second slot, hands it to the run and reads the lock on its exit door. The changes must go in
 * before SetData and the two frames after it, so that the room sets itself up with the case's
 * values. Cloning leaves the loaded prefab unchanged for the next case.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneLoader.h"
#include "game/furniture/LockPart.h"
#include "game/world/Door.h"
#include "support/RunUnderWay.h"

namespace {

// The fixture's gallery (a square slot, a circle slot and a table to hide
// the paintings in), with its hidden items and the second slot's kind changed.
struct PuzzleCase {
    const char* name;
    std::vector<EPickable> hidden;
    EPickable secondSlotTakes;
    bool opensAtOnce;
};

class RoomPuzzleCheck : public RunUnderWay {};

}  // namespace

TEST_F(RoomPuzzleCheck, TheExitOpensAtOnceOnlyWhenTheItemsCannotFillEverySlot) {
    using enum EPickable;
    const PuzzleCase cases[] = {
        {"a painting for each slot", {Painting_Square, Painting_Circle}, Painting_Circle, false},
        {"no circle for the circle slot", {Painting_Square}, Painting_Circle, true},
        {"two square slots and one square", {Painting_Square}, Painting_Square, true},
        {"two square slots and two squares", {Painting_Square, Painting_Square}, Painting_Square, false},
    };
    const eng::GameObject& gallery = game.runtime().assets().Prefab("prefabs/incomplete/gallery");
    int32_t id = 7;
    for (const PuzzleCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<eng::GameObject> copy = eng::SceneLoader::CloneTree(gallery);
        Room& room = *copy->GetComponent<Room>();
        room.hiddenItems = c.hidden;
        ASSERT_EQ(room.lockParts.size(), 2u);
        room.lockParts[1]->keyType = c.secondSlotTakes;
        g->gameObject().AdoptChild(std::move(copy));
        room.SetData(id++, 0);
        game.Step(2);
        ASSERT_NE(room.exitDoor.get(), nullptr);
        // One square for two square slots leaves a slot that can never be filled, so opensAtOnce
        // is true and the door must be unlocked.
        EXPECT_EQ(room.exitDoor->locked, !c.opensAtOnce);
    }
}
