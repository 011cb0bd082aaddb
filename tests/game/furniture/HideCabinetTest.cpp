/*
 * Drives a wardrobe the character can hide in through a running game, stepping whole frames and
 * checking its doors, the character's state and the door sounds. The fixture builds the wardrobe
 * by hand inside the room of the run, stands the character in front of it and steps one frame
 * before a test begins. Tests then call the cabinet directly or go through the character's own
 * Interact, which works on currentFurniture. Waits are counts of frames, chosen so that the checks
 * fall on either side of a moment in hiding or climbing out.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioDevice.h"

#include "game/furniture/HideCabinet.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/player/VJoystick.h"
#include "game/world/Room.h"
#include "support/RunUnderWay.h"

namespace {

class Cabinet : public RunUnderWay {
protected:
    Cabinet() : RunUnderWay(GAME_CONTENT_DIR) {}

    void SetUp() override {
        RunUnderWay::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the lines below would go on to use room and player, which may not be set.
        if (HasFatalFailure()) return;
        eng::GameObject& object = game.runtime().CreateObject("Wardrobe", &room->gameObject());
        object.transform().SetPosition({1, -2.3f, 0});
        auto door = [&](const char* name) {
            return eng::Ref<eng::GameObject>(&game.runtime().CreateObject(name, &object));
        };
        auto made = std::make_unique<HideCabinet>();
        made->dongObj = door("Closed");
        made->moObj = door("Open");
        made->moToangObj = door("Wide");
        made->jackObj = door("Jack");
        // The unique_ptr gives the component away and is empty after the move, so the pointer used
        // by the tests is taken from what AddComponent returns. The door objects are filled in
        // before that, so the component already has them when it joins the wardrobe.
        cabinet = static_cast<HideCabinet*>(&object.AddComponent(std::move(made)));
        cabinet->AutoScale(room);
        player->SetPos({1, -2.6f});
        game.Step();
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so
    // 0.25 gives 15 even if the product falls just short of a whole number.
    void Seconds(float s) { game.Step(int(s * 60 + 0.5f)); }
    HideCabinet* cabinet = nullptr;
};

}  // namespace

TEST_F(Cabinet, TheCharacterHidesForAtMostTheAllowedTimeThenComesOutOfBreath) {
    cabinet->Interact();
    EXPECT_EQ(cabinet->status(), 1);
    Seconds(0.25f);
    EXPECT_TRUE(player->hidden);
    EXPECT_EQ(cabinet->status(), 0) << "doors shut behind the character";
    // 0.25 and 4.5 make 4.75 seconds since Interact, just inside the limit of five. The next
    // second brings the total to 5.75, past it.
    Seconds(4.5f);
    EXPECT_TRUE(player->hidden);
    Seconds(1.0f);
    EXPECT_FALSE(player->hidden) << "pushed out after five seconds";
    EXPECT_FALSE(player->LungHealthy());
    EXPECT_EQ(player->stateName(), std::string("idle"));
    // The use has to be over before the next Interact, so that the refusal below comes from the
    // lungs and not from a climb-out still in progress.
    Seconds(0.3f);
    EXPECT_FALSE(cabinet->interacted());
    cabinet->Interact();
    EXPECT_FALSE(cabinet->interacted()) << "no hiding again until the lungs are full";
    Seconds(10.1f);
    cabinet->Interact();
    EXPECT_TRUE(cabinet->interacted());
}

TEST_F(Cabinet, AJackScaresTheCharacterAwayAndTheCabinetStaysOpen) {
    // Set before Interact, which acts on it at once: the status and the jack are checked with no
    // frame stepped in between.
    cabinet->hasJackInside = true;
    cabinet->Interact();
    EXPECT_EQ(cabinet->status(), 2);
    EXPECT_TRUE(cabinet->jackObj->activeSelf());
    EXPECT_EQ(player->stateName(), std::string("scared"));
    Seconds(2);
    EXPECT_FALSE(player->hidden);
    EXPECT_FALSE(cabinet->CanInteract()) << "never offered again";
}

TEST_F(Cabinet, ACharacterKnockedDownWhileClimbingInIsNotHidden) {
    cabinet->Interact();
    // No frame runs between the two calls, so the knock-down comes while the climb in is under
    // way. The half second after it is twice what a normal hide gets in the first test, so a
    // character still not hidden has dropped the climb and is not merely late.
    player->Fall2Pepsi(1);
    Seconds(0.5f);
    EXPECT_FALSE(player->hidden);
    EXPECT_EQ(cabinet->status(), 1) << "left open";
}

TEST_F(Cabinet, TheClimbOutRunsOnceWhenAskedTwice) {
    cabinet->Interact();
    Seconds(0.3f);
    ASSERT_TRUE(player->hidden);
    cabinet->Uninteract();
    cabinet->Uninteract();
    EXPECT_TRUE(cabinet->climbingOut());
    Seconds(0.3f);
    EXPECT_FALSE(cabinet->climbingOut());
    EXPECT_FALSE(player->hidden);
    EXPECT_NEAR(player->pos.y, cabinet->transform().position().y - 0.15f, 1e-4) << "placed in front of it";
}

// Only a character that was inside is let out: falling or dying beside the
// wardrobe leaves its doors shut and the body where it fell; inside, the
// doors open but the body is not brought back to its feet.
TEST_F(Cabinet, FallingOrDyingBesideOrInsideAWardrobeLeavesTheBodyWhereItFell) {
    struct Case {
        const char* what;
        std::function<void(Player&)> takeOver;
        // Name the state machine must report half a second after the take-over.
        const char* settled;
    };
    const Case cases[] = {
        {"knock-down", [](Player& p) { p.Fall2Pepsi(1); }, "knockDown"},
        {"death", [](Player& p) { p.Ded(EMonster::BoneFire); }, "die"},
    };
    for (const bool inside : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (inside ? " inside" : " beside"));
            // The four rounds share one game, so the character is woken, the run set going and the
            // position restored each time. Otherwise a round would begin with the body the last
            // one left lying.
            player->WakeUp(room);
            game.gamePlay().LetsGo();
            player->SetPos({1, -2.6f});
            game.Step(2);
            player->currentFurniture = cabinet;  // the piece at hand, as the scan leaves it
            if (inside) {
                player->Interact();
                Seconds(0.6f);
                ASSERT_TRUE(player->hidden);
            }
            // Counted once the climb in is over, so its own door sounds are already included. The
            // number is compared only beside the wardrobe, since inside it the doors are meant to
            // move.
            const int doors = eng::AudioDevice::Current().StartCount("sounds/cabinet_door");
            const eng::Vec2 at = player->pos;
            c.takeOver(*player);
            Seconds(0.5f);
            EXPECT_FALSE(cabinet->climbingOut());
            EXPECT_EQ(cabinet->status(), 0) << "its doors are shut";
            if (!inside) EXPECT_EQ(eng::AudioDevice::Current().StartCount("sounds/cabinet_door"), doors);
            EXPECT_EQ(player->pos, at);
            EXPECT_STREQ(player->stateMachine->settledStateName(), c.settled);
        }
    }
}

// Out by the stick: the body shows where the climb-out puts it, in front of
// the wardrobe, and walks on from there without a jump.
TEST_F(Cabinet, LeavingByTheStickStartsFromWhereTheClimbOutEnds) {
    player->currentFurniture = cabinet;  // the piece the prompt's button uses
    player->Interact();
    Seconds(0.6f);
    ASSERT_TRUE(player->hidden);
    VJoystick* stick = player->stateMachine->inputManager->joystick.get();
    // The stick is pressed, dragged to the right and not released, so it stays held for all forty
    // frames: it first gets the character out and then makes it walk.
    stick->PressAt({0, 0});
    stick->DragTo({100, 0});
    std::vector<eng::Vec2> seen;  // where the body is drawn, frame by frame
    for (int i = 0; i < 40; ++i) {
        game.Step();
        // Frames in which the skeleton is inactive are left out, so the first entry is the first
        // frame the body can be seen.
        if (player->stateMachine->skeleton->gameObject().activeInHierarchy()) seen.push_back(player->pos);
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_FALSE(player->hidden);
    EXPECT_NEAR(seen.front().y, cabinet->transform().position().y - 0.15f, 0.05f) << "first seen in front of it";
    EXPECT_NEAR(seen.front().x, cabinet->transform().position().x, 0.1f);
    // Less than 0.15 a frame is less than 9 units a second, room enough for walking but not for a
    // jump to another spot. Starting at 1 keeps i - 1 inside the list.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_LT((seen[i] - seen[i - 1]).Length(), 0.15f) << "frame " << i << ": no snap";
    EXPECT_GT(seen.back().x, seen.front().x + 0.5f) << "and walks on with the stick";
}
