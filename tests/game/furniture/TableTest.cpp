/*
 * Puts a table with three drawers through its paces in a running game: keys hidden in free
 * drawers, drawers opened one after another, spiders let out, refused items, and the content
 * check. Before each test the fixture starts a run, gives the prompt an object to move, offers a
 * key template, and stands the character 0.3 below the table on y. Some tests call the table
 * directly. The prompt test goes through the player instead, which works only after the table is
 * listed in the room and the game has stepped.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/furniture/Puller.h"
#include "game/furniture/Table.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/ui/NotifiItemManager.h"
#include "game/world/Room.h"
#include "support/RunUnderWay.h"

namespace {

class Drawers : public RunUnderWay {
protected:
    void SetUp() override {
        RunUnderWay::SetUp();
        // A fatal failure in the base SetUp merely returns from that function, so this check keeps
        // the lines below from using a run that did not start.
        if (HasFatalFailure()) return;
        prompt = game.gamePlay().notifiItemManager.get();
        prompt->notifiObj = &game.runtime().CreateObject("Marker");
        Offer("furniture/drawer_key", game.gamePlay().pickableItemPrefabs);
        player->SetPos({0, -2.6f});
        table = MakeTable({0, -2.3f});
        game.Step();
    }
    // Adds an empty slot to the list and fills it in place. The prefab is looked up with the
    // prefabs/ prefix, but the path is handed on without it.
    void Offer(const std::string& path, std::vector<eng::Template<PickableItem>>& into) {
        into.emplace_back().Set(&game.runtime().assets().Prefab("prefabs/" + path), path);
    }
    // The new table is not added to room->furnitureItems here, so a test that needs the prompt to
    // find it has to list it first.
    Table* MakeTable(eng::Vec2 at) {
        eng::GameObject& object =
            game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/furniture/table"), &room->gameObject());
        object.transform().SetPosition({at.x, at.y, 0});
        Table* made = object.GetComponent<Table>();
        made->AutoScale(room);
        return made;
    }
    Puller& Drawer(size_t i) { return *table->pullers[i]; }
    int Holding() {
        int n = 0;
        for (const auto& p : table->pullers)
            n += p->item() ? 1 : 0;
        return n;
    }
    eng::Vec2 PromptAt() const { return prompt->notifiObj->transform().position().xy(); }
    void Seconds(float s) { game.Step(int(s * 60 + 0.5f)); }

    NotifiItemManager* prompt = nullptr;
    Table* table = nullptr;
};

}  // namespace

TEST_F(Drawers, AnItemGoesIntoOneFreeDrawerAtRandomAndNoTableTakesMoreThanItsDrawers) {
    table->PutItem(EPickable::Key);
    ASSERT_EQ(Holding(), 1);
    for (const auto& p : table->pullers) {
        if (!p->item()) continue;
        EXPECT_EQ(p->item()->transform().parent(), &p->pullObj->transform()) << "lies in the open drawer";
        EXPECT_FALSE(p->item()->gameObject().activeInHierarchy()) << "hidden while shut";
    }
    // One draw cannot show randomness, so 24 more tables take one key each and the drawers used
    // are pooled. With equal chances a given drawer would stay unused with probability (2/3)^24,
    // about 0.00006.
    bool chosen[3] = {};
    for (int i = 0; i < 24; ++i) {
        Table* other = MakeTable({0, -2.3f});
        other->PutItem(EPickable::Key);
        for (size_t d = 0; d < 3; ++d)
            chosen[d] = chosen[d] || other->pullers[d]->item();
    }
    EXPECT_TRUE(chosen[0] && chosen[1] && chosen[2]) << "every drawer can be the one";

    // One key is already inside, so these calls make four for three drawers. The last finds none
    // free and has to leave both counts at 3.
    for (int i = 0; i < 3; ++i)
        table->PutItem(EPickable::Key);
    EXPECT_EQ(Holding(), 3);
    EXPECT_EQ(table->items().size(), 3u) << "the item with no drawer left is not counted as hidden";
}

TEST_F(Drawers, DrawersOpenInOrderWithThePromptMovingOnAndWalkingAwayShutsThemAll) {
    room->furnitureItems.emplace_back(table);
    game.Step(2);
    ASSERT_EQ(prompt->currentNotifiItem.get(), table);
    EXPECT_NEAR(PromptAt().x, Drawer(0).transform().position().x, 1e-4);
    // Stops before the third drawer, because each pass also looks at the one after it.
    for (size_t i = 0; i < 2; ++i) {
        player->Interact();
        EXPECT_TRUE(Drawer(i).opened());
        EXPECT_FALSE(Drawer(i + 1).opened());
        EXPECT_TRUE(Drawer(i).pullObj->activeSelf());
        EXPECT_EQ(table->nextPuller(), &Drawer(i + 1));
        EXPECT_NEAR(PromptAt().x, Drawer(i + 1).transform().position().x, 1e-4);
        EXPECT_FALSE(table->interacted());
        // Stepping after the checks shows that the prompt moved within Interact itself, not in a
        // later frame.
        game.Step();
    }
    player->Interact();
    EXPECT_TRUE(Drawer(2).opened());
    EXPECT_TRUE(table->interacted());
    EXPECT_FALSE(table->CanInteract());
    EXPECT_EQ(prompt->currentNotifiItem.get(), nullptr);
    game.Step(5);
    EXPECT_TRUE(Drawer(0).opened()) << "stays open while the character stands by";

    // Nothing is called on the table from here: the steps alone have to notice the distance, shut
    // the drawers and start the order again at drawer 0.
    player->SetPos({6, -4.5f});
    game.Step(2);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Drawer(i).opened());
        EXPECT_FALSE(Drawer(i).pullObj->activeSelf());
    }
    EXPECT_FALSE(table->interacted());
    EXPECT_EQ(table->nextPuller(), &Drawer(0));
}

TEST_F(Drawers, AllOpenASecondUseShutsThemAll) {
    for (int i = 0; i < 3; ++i)
        table->Interact();
    ASSERT_TRUE(table->interacted());
    // This goes to the table itself and not through the prompt, which lets go of a table once all
    // its drawers are open.
    table->Interact();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(Drawer(i).opened());
}

TEST_F(Drawers, OnlyTheFirstEmptyDrawerLetsTheSpidersOut) {
    // Without a template the first use opens drawer 0 but leaves both spiders waiting, so the next
    // empty drawer can still release them.
    table->spidersInside = 2;
    table->Interact();
    EXPECT_EQ(room->allMonsters.size(), 0u) << "no spider template: nothing comes out";

    const std::string spider = "monsters/lurker";
    MonsterTemplate entry;
    entry.monster = EMonster::Spider;
    entry.prefab.Set(&game.runtime().assets().Prefab("prefabs/" + spider), spider);
    game.gamePlay().monsterTemplates.push_back(entry);
    table->Interact();
    ASSERT_EQ(room->allMonsters.size(), 2u);
    for (const auto& m : room->allMonsters) {
        EXPECT_EQ(m->currentRoom(), room);
        EXPECT_NEAR(m->transform().position().x, Drawer(1).transform().position().x, 0.5f + 1e-4);
    }
    EXPECT_EQ(table->spidersInside, 0);
    // The count fell to 0 on release, so the third drawer, though empty too, adds nobody.
    table->Interact();
    EXPECT_EQ(room->allMonsters.size(), 2u) << "once per table";
}

TEST_F(Drawers, AnItemTheCharacterCannotTakeStaysInItsDrawerForNextTime) {
    table->PutItem(EPickable::Key);
    // The painting fills the character's hand, which makes it refuse the key when that drawer
    // opens.
    eng::GameObject& painting = game.runtime().CreateObject("Painting");
    painting.AddComponent<PickableItem>().itemType = EPickable::Painting_Circle;
    ASSERT_TRUE(player->PickItem(painting.GetComponent<PickableItem>(), 0));

    for (int i = 0; i < 3; ++i)
        table->Interact();
    ASSERT_EQ(Holding(), 1) << "refused";
    // The key's drawer was drawn at random, so it is searched for. The assertion above ensures
    // that one is found.
    Puller* keeper = nullptr;
    for (const auto& p : table->pullers) {
        if (p->item()) keeper = p.get();
    }
    EXPECT_TRUE(keeper->item()->gameObject().activeInHierarchy()) << "on show in the open drawer";
    table->OutOfRange();
    EXPECT_FALSE(keeper->item()->gameObject().activeInHierarchy());

    // Using up the painting frees the hand. The drawers were shut by OutOfRange, so three more
    // uses open them all again and reach the key wherever it lies.
    player->UseItem();
    for (int i = 0; i < 3; ++i)
        table->Interact();
    EXPECT_EQ(Holding(), 0);
    EXPECT_TRUE(table->items().empty());
    ASSERT_TRUE(player->currentHoldItem);
    EXPECT_EQ(player->currentHoldItem->itemType, EPickable::Key);
}

TEST_F(Drawers, TheValidatorNamesWhatADrawerOrTableLacks) {
    EXPECT_EQ(table->MissingContent(), "");
    // Three drawers cannot hold four items, so raising this limit alone has to draw a complaint.
    table->maxItemContain = 4;
    EXPECT_NE(table->MissingContent(), "") << "more items than drawers";
    table->pullers.clear();
    EXPECT_NE(table->MissingContent(), "");
    eng::GameObject& object = game.runtime().CreateObject("Loose");
    EXPECT_NE(object.AddComponent<Puller>().MissingContent(), "");
}
