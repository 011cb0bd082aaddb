#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/player/Player.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

// The first room of a content folder with the run under way (the play
// button pressed), for tests that place pieces in it by hand.
class RunUnderWay : public ::testing::Test {
protected:
    explicit RunUnderWay(std::string content = std::string(GAME_TEST_FIXTURES) + "/world") : game(std::move(content)) {}

    void SetUp() override {
        ASSERT_TRUE(game.Start());
        player = game.gamePlay().player.get();
        room = game.gamePlay().currentRoom.get();
        game.gamePlay().LetsGo();
    }

    TestGame game;
    Player* player = nullptr;
    Room* room = nullptr;
};
