#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/ui/NotifiItemManager.h"
#include "game/world/Door.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

// The marker's entrance animation settles where the prompt is opened each
// time, not where it was first shown.
TEST(Prompt, TheMarkerComesToRestWhereverItIsOpened) {
    TestGame game(GAME_CONTENT_DIR, 2);
    ASSERT_TRUE(game.Start());
    game.Step(30);
    NotifiItemManager& prompt = *game.gamePlay().notifiItemManager;
    ASSERT_TRUE(prompt.notifiObj);
    Furniture* piece = game.gamePlay().currentRoom->exitDoor.get();
    ASSERT_NE(piece, nullptr);

    for (const eng::Vec2 at : {eng::Vec2{-3, -1}, eng::Vec2{4, 0.5f}, eng::Vec2{1, -2}}) {
        prompt.Open(piece, at);
        game.Step(120);
        const eng::Vec3 rest = prompt.notifiObj->transform().position();
        EXPECT_NEAR(rest.x, at.x, 1e-3f);
        EXPECT_NEAR(rest.y, at.y, 1e-3f);
        prompt.Close(piece);
    }
}
