/*
 * Plays the real game with the autopilot steering and checks how it copes with a monster. The bot
 * is registered as an input-stage system, so stepping the game also runs the bot. The loops have
 * frame limits, so a stuck bot fails the test and does not hang it.
 */
#include <gtest/gtest.h>

#include "game/bot/Autopilot.h"
#include "game/furniture/HideCabinet.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

bool HasCabinet(const Room& room) {
    for (const auto& furniture : room.furnitureItems) {
        if (dynamic_cast<const HideCabinet*>(furniture.get())) return true;
    }
    return false;
}

}  // namespace

// Something hunts in the room: the bot hides, comes out before its breath is
// gone (never hurt by it), and goes on once the room is quiet again.
TEST(Autopilot, HidesFromAMonsterWithoutRunningOutOfBreathThenGoesOn) {
    TestGame game(GAME_CONTENT_DIR, 5);
    ASSERT_TRUE(game.Start());
    Autopilot bot;
    game.runtime().AddSystem(eng::FrameStage::Input, &bot);
    GamePlay& gamePlay = game.gamePlay();

    int frame = 0;
    // Waits for a settled moment in an ordinary room with a cabinet. currentRoom is tested first
    // because the other conditions dereference it.
    while (frame < 6000 && !(gamePlay.currentRoom && !gamePlay.currentRoom->isTrapRoom() &&
                             HasCabinet(*gamePlay.currentRoom) && !gamePlay.player->goingThroughDoor)) {
        game.Step();
        ++frame;
    }
    ASSERT_LT(frame, 6000) << "no room with a cabinet on the way";
    Room& room = *gamePlay.currentRoom;
    eng::GameObject& stalker = game.runtime().CreateObject("Stalker");
    stalker.AddComponent<Monster>().Init(&room);

    Player& player = *gamePlay.player;
    int hiddenFrames = 0, timesOut = 0;
    bool wasHidden = false;
    for (int i = 0; i < 60 * 20; ++i) {
        game.Step();
        hiddenFrames += player.hidden ? 1 : 0;
        // Counts changes from hidden to visible, not visible frames: hidden, hidden, out, out,
        // hidden adds 1. wasHidden must therefore be updated after this check.
        if (wasHidden && !player.hidden) ++timesOut;
        wasHidden = player.hidden;
        ASSERT_TRUE(player.isFullHealth()) << "hurt at frame " << i;
    }
    EXPECT_GT(hiddenFrames, 60 * 5) << "hides for most of the time";
    EXPECT_GE(timesOut, 2) << "climbs out for air and back in";
    EXPECT_EQ(gamePlay.currentRoom.get(), &room) << "stays hidden in the room while the monster is there";

    stalker.GetComponent<Monster>()->Destroy();
    for (int i = 0; i < 16000 && !bot.finished(); ++i)
        game.Step();
    EXPECT_TRUE(bot.finished());
    EXPECT_FALSE(player.dead());
    // The runtime was given the address of a local object, so the bot is taken out before it goes
    // out of scope.
    game.runtime().RemoveSystem(&bot);
}
