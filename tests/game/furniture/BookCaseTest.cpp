/*
 * Puts bookcases into a running room, fills them and uses them, then checks what comes out. Coins
 * are credited without anything left lying in the room, while a key becomes a visible item that
 * the room lists among its furniture. The fixture registers the coin and key prefabs first and
 * places the character beside the spot where the shelves are made.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/furniture/BookCase.h"
#include "game/furniture/VisibleItem.h"
#include "game/player/Player.h"
#include "game/ui/NotifiItemManager.h"
#include "game/world/Room.h"
#include "support/RunUnderWay.h"

namespace {

class Shelves : public RunUnderWay {
protected:
    void SetUp() override {
        RunUnderWay::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for before the pointers are used.
        if (HasFatalFailure()) return;
        eng::AssetLibrary& assets = game.runtime().assets();
        const std::string coin = "furniture/drawer_coin", key = "furniture/shelf_key";
        game.gamePlay().pickableItemPrefabs.emplace_back().Set(&assets.Prefab("prefabs/" + coin), coin);
        game.gamePlay().visibleItemPrefabs.emplace_back().Set(&assets.Prefab("prefabs/" + key), key);
        player->SetPos({0, -2.6f});
        game.Step();
    }
    BookCase& MakeBookCase(eng::Vec2 at) {
        eng::GameObject& object = game.runtime().Instantiate(
            game.runtime().assets().Prefab("prefabs/furniture/bookcase"), &room->gameObject());
        object.transform().SetPosition({at.x, at.y, 0});
        BookCase& made = *object.GetComponent<BookCase>();
        made.AutoScale(room);
        return made;
    }
    // Looks through the room's children, so an item shows up only once it hangs under the room.
    std::vector<VisibleItem*> Thrown() const {
        std::vector<VisibleItem*> found;
        room->gameObject().GetComponentsInChildren(found);
        return found;
    }
    // Rounded to the nearest frame at 60 a second: 0.5 s gives 30 steps.
    void Seconds(float s) { game.Step(int(s * 60 + 0.5f)); }
};

}  // namespace

TEST_F(Shelves, CoinsGoStraightToTheCharacterWithoutAFuss) {
    BookCase& shelf = MakeBookCase({0.5f, -2.2f});
    shelf.PutItem(EPickable::Coin);
    ASSERT_TRUE(shelf.CanInteract());
    shelf.Interact();
    Seconds(0.5f);
    EXPECT_GE(game.gamePlay().coinCollected, 2);
    EXPECT_TRUE(Thrown().empty());
    EXPECT_NE(player->stateName(), std::string("scared"));
    // The shelf must be emptied in both its kind and its list, or it could be used again.
    EXPECT_EQ(shelf.itemType, EPickable::Null);
    EXPECT_TRUE(shelf.items().empty());
    EXPECT_FALSE(shelf.CanInteract());
}

TEST_F(Shelves, AKeyJumpsOutTwoUnitsToTheUsingSideAndLandsAmongTheFurniture) {
    struct Case {
        eng::Vec2Int side;
        // No side counts as the right. A diagonal side shortens the depth part: -2 / 1.8 is about
        // -1.11, so the key lands near (2.5, -3.31).
        eng::Vec2 offset;
    } cases[] = {{{0, 0}, {2, 0}}, {{-1, 0}, {-2, 0}}, {{1, -1}, {2, -2 / 1.8f}}};
    for (const Case& c : cases) {
        BookCase& shelf = MakeBookCase({0.5f, -2.2f});
        shelf.interactSide = c.side;
        shelf.PutItem(EPickable::Key);
        shelf.Interact();
        if (c.side.x == 0) {
            EXPECT_EQ(player->stateName(), std::string("scared"));
        }
        Seconds(0.5f);
        std::vector<VisibleItem*> thrown = Thrown();
        ASSERT_EQ(thrown.size(), 1u) << c.side.x << "," << c.side.y;
        VisibleItem* key = thrown[0];
        EXPECT_EQ(key->transform().parent(), &room->transform());
        EXPECT_NEAR(key->transform().position().x, 0.5f + c.offset.x, 1e-4);
        EXPECT_NEAR(key->transform().position().y, -2.2f + c.offset.y, 1e-4);
        bool taken = false;
        // Being a child of the room is not enough: the item must also be in the list that the room
        // scans for the character.
        for (const auto& f : room->furnitureItems)
            taken = taken || f == key;
        EXPECT_TRUE(taken) << "the room offers it to the character";
        EXPECT_EQ(shelf.itemType, EPickable::Null);
        // Each round expects exactly one item in the room, so this key has to go, and the step
        // lets the removal take effect.
        game.runtime().Destroy(&key->gameObject());
        game.Step();
    }
}

TEST_F(Shelves, AnEmptyBookCaseOffersNothing) {
    BookCase& shelf = MakeBookCase({0.5f, -2.2f});
    EXPECT_FALSE(shelf.CanInteract());
    // Asking for the prompt on an empty shelf must leave the manager without a current one.
    shelf.Notifi(true);
    EXPECT_EQ(game.gamePlay().notifiItemManager->currentNotifiItem.get(), nullptr);
    shelf.notifiAnchor = nullptr;
    EXPECT_NE(shelf.MissingContent(), "") << "the validator names the missing prompt point";
}
