/*
 * Checks the rules between the character and furniture: noticing and choosing a piece, hiding
 * items in it, and picking up, carrying, swapping and healing. The fixture puts the character at
 * (0, -4), and the distances in the tests are measured from there. Simple rules use bare pieces
 * built in code, while pickups use prefabs from the game's content. Items fly to the hand over
 * several frames, so tests step the game between a take and the check of what is carried.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioDevice.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/PickableItem.h"
#include "game/furniture/VisibleItem.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/world/GameManager.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

class FurnitureRules : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        player = game.gamePlay().player.get();
        room = game.gamePlay().currentRoom.get();
        player->stateMachine->Ded();
        player->SetPos({0, -4});
    }
    // A bare piece without prefab or content, hung under the room and scaled for it. It is not put
    // into the room's list here, so scan tests fill that list themselves.
    Furniture& Piece(eng::Vec2 at) {
        eng::GameObject& object = game.runtime().CreateObject("Piece", &room->gameObject());
        object.transform().SetPosition({at.x, at.y, 0});
        Furniture& f = object.AddComponent<Furniture>();
        f.AutoScale(room);
        return f;
    }
    // A bare item that has only a kind, enough for the carrying rules.
    PickableItem& Item(EPickable kind) {
        eng::GameObject& object = game.runtime().CreateObject("Item");
        PickableItem& item = object.AddComponent<PickableItem>();
        item.itemType = kind;
        return item;
    }
    // Runs on GAME_CONTENT_DIR because the tests below instantiate its item and furniture prefabs.
    TestGame game{GAME_CONTENT_DIR};
    Player* player = nullptr;
    Room* room = nullptr;
};

}  // namespace

TEST_F(FurnitureRules, NoticeDistanceIncludesItsEdgeAndFrontCountsOneAndAHalfTimes) {
    Furniture& side = Piece({2.4f, -4});
    EXPECT_FLOAT_EQ(side.GetDistanceFromPlayer(), 2.4f) << "exactly the notice distance is in range";
    Furniture& behind = Piece({0, -3.6f});
    Furniture& front = Piece({0, -4.4f});
    // Both pieces are 0.4 away in depth. Each distance is divided by the piece's own ratio, so the
    // ratios are taken out to leave the factor 1.5 for the piece in front.
    EXPECT_NEAR(front.GetDistanceFromPlayer() / behind.GetDistanceFromPlayer(), 1.5f * behind.ratio() / front.ratio(),
                1e-3);
    Furniture& far = Piece({3, -4});
    // -1 marks a piece out of range. It is not a distance, and taken as one it would beat every
    // real one.
    EXPECT_EQ(far.GetDistanceFromPlayer(), -1);
    EXPECT_TRUE(far.OutRange());
}

TEST_F(FurnitureRules, TheInteractionSideIsJudgedFromTheCharactersRightAndTopEdges) {
    struct Case {
        eng::Vec2Int side;
        float pieceX;
        bool usable;
    } cases[] = {{{1, 0}, -1, true}, {{1, 0}, 1, false}, {{-1, 0}, 1, true}, {{-1, 0}, -1, false}, {{0, 0}, 5, true}};
    for (const Case& c : cases) {
        Furniture& f = Piece({c.pieceX, -4});
        f.interactSide = c.side;
        EXPECT_EQ(f.CheckSide(*player), c.usable) << c.side.x << " at " << c.pieceX;
    }
}

TEST_F(FurnitureRules, HiddenItemsRespectTheCapacity) {
    // With its capacity left at the default a piece hides nothing.
    Furniture& none = Piece({0, -4});
    EXPECT_FALSE(none.CanPutItem());
    Furniture& drawer = Piece({1, -4});
    drawer.maxItemContain = 2;
    drawer.PutItem(EPickable::Key);
    drawer.PutItem(EPickable::Key);
    EXPECT_FALSE(drawer.CanPutItem());
    // Taking a kind that is not inside must not remove one of the keys.
    drawer.ItemPicked(EPickable::Coin);
    EXPECT_EQ(drawer.items().size(), 2u) << "a kind it does not hold changes nothing";
    drawer.ItemPicked(EPickable::Key);
    EXPECT_EQ(drawer.items().size(), 1u) << "one of two is taken";
}

TEST_F(FurnitureRules, TheScanPrefersTheEarlierOfTwoPiecesAtTheSameDistance) {
    room->furnitureItems.clear();
    Furniture& first = Piece({1, -4});
    Furniture& second = Piece({-1, -4});
    // Both pieces are 1 unit away, so only their order in this list can decide. Setting the list
    // outright leaves no other furniture to compete.
    room->furnitureItems = {eng::Ref<Furniture>(&first), eng::Ref<Furniture>(&second)};
    EXPECT_EQ(room->ScanItem(nullptr, nullptr), &first);
}

TEST_F(FurnitureRules, CarryingRulesForKeysPaintingsAndCoins) {
    PickableItem& painting = Item(EPickable::Painting_Circle);
    ASSERT_TRUE(player->PickItem(&painting, 0));
    EXPECT_FLOAT_EQ(player->movementRatio, 0.9f) << "a painting is heavy";
    // Lets the painting arrive, so the refusal that follows comes from the full hand and not from
    // an item in flight.
    game.Step(20);
    EXPECT_FALSE(player->PickItem(&Item(EPickable::Key), 0)) << "one carried item at a time";
    const int coins = GameManager::instance()->userData().coin();
    // The second argument is the amount: 3 coins go to the saved total and leave the hand as it
    // was.
    EXPECT_TRUE(player->PickItem(&Item(EPickable::Coin), 3)) << "consumables still go in";
    game.Step(20);
    EXPECT_EQ(GameManager::instance()->userData().coin(), coins + 3);
    EXPECT_EQ(player->carriedItem(), EPickable::Painting_Circle);
    // Using the item hands over the very object picked up and empties the hand, so a second call
    // finds nothing.
    EXPECT_EQ(player->UseItem(), &painting);
    EXPECT_EQ(player->UseItem(), nullptr) << "empty hands give nothing";
}

TEST_F(FurnitureRules, NoCarriedItemIsTakenWhileAnotherIsFlyingToTheHand) {
    eng::GameObject& lying =
        game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/items/key"), &room->gameObject());
    lying.transform().SetPosition({1, -4, 0});
    VisibleItem& visible = *lying.GetComponent<VisibleItem>();
    visible.AutoScale(room);
    player->PickVisibleItem(&visible);
    EXPECT_TRUE(player->isPickingItem);
    // The hand is still empty at this moment. What refuses the lockpick is the key on its way,
    // marked by isPickingItem.
    EXPECT_FALSE(player->PickItem(&Item(EPickable::Lockpick), 0)) << "the arriving key would be orphaned";
    game.Step(20);
    EXPECT_FALSE(player->isPickingItem);
    EXPECT_EQ(player->carriedItem(), EPickable::Key);
}

TEST_F(FurnitureRules, TakingAVisibleItemWhileCarryingThrowsTheCarriedOneToItsPlace) {
    eng::GameObject& lying =
        game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/items/lockpick"), &room->gameObject());
    lying.transform().SetPosition({1.5f, -4.2f, 0});
    VisibleItem& visible = *lying.GetComponent<VisibleItem>();
    visible.AutoScale(room);
    ASSERT_TRUE(player->PickItem(&Item(EPickable::Key), 0));
    game.Step(20);
    player->PickVisibleItem(&visible);
    // Time for both flights: the lockpick to the hand and the key to the floor.
    game.Step(40);
    EXPECT_EQ(player->carriedItem(), EPickable::Lockpick);
    bool keyLies = false;
    for (const auto& f : room->furnitureItems) {
        // The list holds furniture of many types. A lying item is known by the cast, and its kind
        // by its avatar, which may be missing.
        auto* v = dynamic_cast<VisibleItem*>(f.get());
        if (v && v->avatar && v->avatar->itemType == EPickable::Key) {
            keyLies = true;
            EXPECT_NEAR(v->transform().position().x, 1.5f, 1e-3) << "thrown to where the lockpick lay";
        }
    }
    EXPECT_TRUE(keyLies);
}

TEST_F(FurnitureRules, WithNowhereToPutDownWhatIsCarriedTheTakeIsRefused) {
    eng::GameObject& lying =
        game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/items/lockpick"), &room->gameObject());
    lying.transform().SetPosition({1.5f, -4.2f, 0});
    VisibleItem& visible = *lying.GetComponent<VisibleItem>();
    visible.AutoScale(room);
    // No template can put a circle painting down in the open.
    std::erase_if(game.gamePlay().visibleItemPrefabs, [](const eng::Template<VisibleItem>& t) {
        // Templates may be empty or lack an avatar, so both are checked before the kind is read.
        return t && t.component()->avatar && t.component()->avatar->itemType == EPickable::Painting_Circle;
    });
    ASSERT_TRUE(player->PickItem(&Item(EPickable::Painting_Circle), 0));
    game.Step(20);
    visible.Interact();
    // As long as the successful swap above was given, so a late throw or pickup would show.
    game.Step(40);
    EXPECT_EQ(player->carriedItem(), EPickable::Painting_Circle) << "the painting is kept";
    EXPECT_FALSE(player->isPickingItem);
    // A refused take must leave the lockpick usable, not half taken.
    EXPECT_TRUE(visible.CanInteract()) << "the lockpick still lies there to be taken";
}

// However it reaches the hand, a vitamin bottle heals the tuning amount with
// the healing sound; in the open it is offered only to a hurt character.
TEST_F(FurnitureRules, AVitaminBottleHealsWhereverItIsTakenFrom) {
    eng::AssetLibrary& assets = game.runtime().assets();
    // Places a prefab close to the character and scales it for the room, whatever kind of
    // furniture it is.
    auto place = [&](const char* prefab) -> eng::GameObject& {
        eng::GameObject& object = game.runtime().Instantiate(assets.Prefab(prefab), &room->gameObject());
        object.transform().SetPosition({0.5f, -3.8f, 0});
        object.GetComponent<Furniture>()->AutoScale(room);
        return object;
    };
    struct Case {
        const char* what;
        std::function<void()> take;
    };
    const Case cases[] = {
        {"out of a drawer", [&] { player->PickItem(game.gamePlay().GetPickableItem(EPickable::Vitamin_Bottle), 0); }},
        {"off a bookcase",
         [&] {
             Furniture& shelf = *place("prefabs/furniture/bookcase").GetComponent<Furniture>();
             shelf.PutItem(EPickable::Vitamin_Bottle);
             shelf.Interact();
         }},
        {"lying in the open", [&] { place("prefabs/items/vitamin").GetComponent<Furniture>()->Interact(); }},
    };
    const float value = float(game.gamePlay().data().pickUpVitaminValue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The damage is worked out from the current health, so each case starts at exactly 50
        // whatever the one before left.
        player->GetHit(player->currentHealth() - 50, 1, EMonster::RoomMonster_Rush);
        ASSERT_EQ(player->currentHealth(), 50);
        // The device counts starts over the whole run, so only the difference across the take
        // means anything.
        const int heals = eng::AudioDevice::Current().StartCount("sounds/healing");
        c.take();
        // The bottle may have to fly first, so health and sound are checked a second later.
        game.Step(60);
        EXPECT_EQ(player->currentHealth(), 50 + value);
        EXPECT_EQ(eng::AudioDevice::Current().StartCount("sounds/healing"), heals + 1);
    }

    // At full health the bottle is not offered. The small hit further down makes the same bottle
    // usable again.
    player->Heal(player->maxHealth);
    Furniture& bottle = *place("prefabs/items/vitamin").GetComponent<Furniture>();
    EXPECT_FALSE(bottle.CanInteract()) << "nothing to heal: not offered";
    player->GetHit(10, 1, EMonster::RoomMonster_Rush);
    EXPECT_TRUE(bottle.CanInteract());
}

TEST_F(FurnitureRules, TheGlintOfAnItemInTheOpenGoesWithTheItem) {
    player->GetHit(10, 1, EMonster::RoomMonster_Rush);  // so the vitamin bottle is offered
    for (const char* prefab :
         {"prefabs/items/key", "prefabs/items/flashlight", "prefabs/items/coins", "prefabs/items/vitamin"}) {
        SCOPED_TRACE(prefab);
        eng::GameObject& object =
            game.runtime().Instantiate(game.runtime().assets().Prefab(prefab), &room->gameObject());
        object.transform().SetPosition({0.5f, -3.8f, 0});
        VisibleItem& item = *object.GetComponent<VisibleItem>();
        item.AutoScale(room);
        ASSERT_TRUE(item.sparkle);
        EXPECT_TRUE(item.sparkle->activeInHierarchy());
        ASSERT_TRUE(item.CanInteract());
        item.Interact();
        // No step lies between the use and this check, so the glint must go at once. It may be
        // destroyed or only switched off.
        EXPECT_FALSE(item.sparkle && item.sparkle->activeInHierarchy()) << "no glint where nothing lies";
        // Lets this pickup finish before the next prefab is tried.
        game.Step(60);
    }
}
