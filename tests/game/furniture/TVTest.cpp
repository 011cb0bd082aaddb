/*
 * Tests a TV that pays coins for an ad watched to its end, and with it a painting slot and a music
 * player in the same scene. The fixture puts the TV beside the character and lists it with the
 * room, so that the prompt offers it. A test presses the reward button, lets the ad open, and then
 * watches it to the end or closes it. The coins fly before they count, so tests go on stepping
 * after the ad and read the total as it rises.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/furniture/LockPart.h"
#include "game/furniture/Mp3Player.h"
#include "game/furniture/PickableItem.h"
#include "game/furniture/TV.h"
#include "game/ui/NotifiItemManager.h"
#include "game/ui/RunScreens.h"
#include "game/world/Room.h"

namespace {

// The shipped play scene, its ads from the local network's card, with a TV
// put beside the character in the first room.
class Television : public RunScreens {
protected:
    void SetUp() override {
        RunScreens::SetUp();
        if (HasFatalFailure()) return;
        room = game.gamePlay().currentRoom.get();
        ASSERT_NE(room, nullptr);
        eng::GameObject& object =
            game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/furniture/tv"), &room->gameObject());
        const eng::Vec2 at = player().pos;
        object.transform().SetPosition({at.x + 0.5f, at.y + 0.3f, 0});
        tv = object.GetComponent<TV>();
        room->furnitureItems.emplace_back(tv);
        tv->AutoScale(room);
        // Gives the prompt time to settle on the TV, since tests press its button straight away.
        game.Step(5);
    }
    int32_t Coins() { return game.gamePlay().coinCollected; }
    // Coins as they land, one entry a frame in which the count went up.
    std::vector<int32_t> LandingsOver(float seconds) {
        std::vector<int32_t> steps;
        // Starts from the present count, so coins paid earlier are not listed, and entries hold
        // the rise and not the total. Two coins landing in one frame would give a single larger
        // entry.
        int32_t last = Coins();
        for (int i = 0; i < int(seconds * 60); ++i) {
            game.Step();
            if (Coins() != last) steps.push_back(Coins() - last);
            last = Coins();
        }
        return steps;
    }

    Room* room = nullptr;
    TV* tv = nullptr;
};

}  // namespace

TEST_F(Television, EachCompletedAdPaysTwoHundredFiftyInTenFlightsAndTheTVCanPayAgain) {
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(game.gamePlay().notifiItemManager->currentNotifiItem.get(), tv) << "round " << round;
        ASSERT_TRUE(Press("reward")) << "the prompt offers the TV with the ad button";
        game.Step(30);
        WatchAdToTheEnd();
        const std::vector<int32_t> landings = LandingsOver(4);
        // With parentheses this is ten entries of 25; braces would make it the two entries 10 and
        // 25. Ten times 25 is the full 250, and the comparison also fails if two coins land in the
        // same frame.
        EXPECT_EQ(landings, std::vector<int32_t>(10, 25)) << "round " << round;
        EXPECT_TRUE(tv->CanInteract()) << "usable again once the show is over";
        // Lets the prompt come back to the TV before the next round asks for it.
        game.Step(2);
    }
}

TEST_F(Television, ARoomSwitchedOffInTheMiddleOfTheShowStillPaysWhatTheAdEarned) {
    const int32_t before = Coins();
    ASSERT_TRUE(Press("reward"));
    game.Step(30);
    WatchAdToTheEnd();
    game.Step(30);  // a few coins are in the air
    // If the full 250 had already landed, switching the TV off would prove nothing about the coins
    // still due.
    ASSERT_LT(Coins(), before + 250);
    // As the room does when the character has gone two rooms on.
    tv->Disable();
    tv->gameObject().SetActive(false);
    // The TV stays switched off for these two seconds, so the rest of the coins must arrive
    // without it being active.
    game.Step(120);
    EXPECT_EQ(Coins(), before + 250);
    tv->gameObject().SetActive(true);
    EXPECT_TRUE(tv->CanInteract()) << "ready for another ad when the room comes back";
}

TEST_F(Television, AnAdClosedBeforeItsEndPaysNothingAndLeavesThePromptOpen) {
    const int32_t before = Coins();
    ASSERT_TRUE(Press("reward"));
    game.Step(30);
    ASSERT_TRUE(network()->showing());
    ASSERT_TRUE(Press("ad-close"));
    // Five seconds is longer than the four a completed ad is given to pay out in the first test,
    // so a late payment would still show.
    game.Step(300);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(tv->interacted());
    EXPECT_EQ(game.gamePlay().notifiItemManager->currentNotifiItem.get(), tv);
    ASSERT_TRUE(Press("reward")) << "the TV asks again";
    game.Step(30);
    EXPECT_TRUE(network()->showing());
}

TEST_F(Television, ASlotTakesNoPaintingStillFlyingToTheHands) {
    eng::GameObject& made = game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/furniture/slot_square"),
                                                       &room->gameObject());
    made.transform().SetPosition({player().pos.x - 0.5f, -2.15f, 0});
    LockPart& slot = *made.GetComponent<LockPart>();
    slot.AutoScale(room);
    PickableItem* painting = game.gamePlay().GetPickableItem(EPickable::Painting_Square);
    ASSERT_NE(painting, nullptr);
    // Placed at the slot, half a unit to the side of the character, so that it has some way to fly
    // to the hands.
    painting->transform().SetPosition(made.transform().position());
    ASSERT_TRUE(player().PickItem(painting, 0));
    // No frame has passed since PickItem accepted the painting, so it is already picked up but not
    // yet carried.
    EXPECT_FALSE(slot.CanInteract()) << "not until it has landed in the hands";
    game.Step(30);
    EXPECT_TRUE(slot.CanInteract());
}

TEST_F(Television, AMusicPlayerWithEffectsOffStaysSilentAndHarmless) {
    // Effects are on in the first round, which shows that the missing source in the second comes
    // from the setting and not from the prefab.
    for (bool effects : {true, false}) {
        SoundManager::instance()->SetSfx(effects);
        eng::GameObject& made = game.runtime().Instantiate(
            game.runtime().assets().Prefab("prefabs/furniture/music_player"), &room->gameObject());
        auto* music = made.GetComponent<Mp3Player>();
        game.Step(2);
        EXPECT_EQ(music->audioSource.get() != nullptr, effects);
        EXPECT_FALSE(music->CanInteract());
        // In the second round there is no source to stop, and the call has to cope with that too.
        music->Disable();
        EXPECT_EQ(music->audioSource.get(), nullptr) << "a room switched off stops its music";
        game.runtime().Destroy(&made);
        game.Step();
    }
}
