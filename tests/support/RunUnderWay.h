#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

// The first room of a content folder with the run under way (the play
// button pressed), for tests that place pieces in it by hand.
class RunUnderWay : public ::testing::Test {
protected:
    explicit RunUnderWay(std::string content = std::string(GAME_TEST_FIXTURES) + "/world", uint64_t seed = 1)
        : game(std::move(content), seed) {}

    void SetUp() override {
        ASSERT_TRUE(game.Start());
        g = &game.gamePlay();
        player = g->player.get();
        room = g->currentRoom.get();
        g->LetsGo();
    }

    TestGame game;
    GamePlay* g = nullptr;
    Player* player = nullptr;
    Room* room = nullptr;
};
