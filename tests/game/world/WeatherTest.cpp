/*
 * Runs the shipped content headless to check thunder timing and sprite order by height. The
 * thunder tests share a fixture that starts a seeded game, then count sound starts before and
 * after a strike.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/Windows.h"
#include "game/player/Player.h"
#include "game/world/Room.h"
#include "game/world/SortingOrderByY.h"
#include "game/world/Weather.h"
#include "support/TestGame.h"

namespace {

int Thunders() {
    int n = 0;
    // Sums starts over clips whose name contains "thunder"; tests compare against an earlier count
    // rather than zero.
    for (const auto& [clip, count] : eng::AudioDevice::Current().startCounts()) {
        if (clip.find("thunder") != std::string::npos) n += count;
    }
    return n;
}

class Thunder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        weather = game.gamePlay().weather.get();
        room = game.gamePlay().currentRoom.get();
    }
    TestGame game{GAME_CONTENT_DIR, 11};
    Weather* weather = nullptr;
    Room* room = nullptr;
};

}  // namespace

TEST_F(Thunder, AStrikeFlashesTheWindowsAFewFramesApartThenRumbles) {
    eng::GameObject& object = game.runtime().CreateObject("Window", &room->gameObject());
    Windows& window = object.AddComponent<Windows>();
    // The strike works on the room's list, so the hand-made window must be in it before
    // ThunderStrike.
    room->windows.emplace_back(&window);
    const int before = Thunders();
    weather->ThunderStrike();
    EXPECT_EQ(window.flashes(), 1) << "the first flash is at once";
    int frames = 0;
    // The cap of 180 frames ends the loop if no thunder comes.
    while (Thunders() == before && frames < 3 * 60) {
        game.Step();
        ++frames;
    }
    EXPECT_GE(window.flashes(), 1);
    EXPECT_LE(window.flashes(), 3);
    // Allows nine frames per flash, 120 for the rumble and one spare: three flashes give 27 + 120
    // + 1 = 148, below the loop's cap.
    EXPECT_LE(frames, (window.flashes() * 9) + 2 * 60 + 1) << "the thunder follows within two seconds";
    EXPECT_EQ(Thunders(), before + 1);
}

TEST_F(Thunder, ARoomWithoutWindowsStaysSilent) {
    room->windows.clear();
    const int before = Thunders();
    weather->ThunderStrike();
    // 240 frames outlast the longest wait accepted above, so a late rumble would be counted.
    game.Step(4 * 60);
    EXPECT_EQ(Thunders(), before);
}

TEST(SortingByHeight, LowerStandsInFront) {
    TestGame game{GAME_CONTENT_DIR};
    ASSERT_TRUE(game.Start());
    // The expected orders equal y times minus ten with the fraction dropped: 1.25 gives -12.5,
    // then -12.
    struct Case {
        float y;
        int order;
    } cases[] = {{1.25f, -12}, {-0.35f, 3}, {0, 0}};
    for (const Case& c : cases) {
        eng::GameObject& object = game.runtime().CreateObject("Thing");
        object.AddComponent<eng::SpriteRenderer>();
        object.AddComponent<SortingOrderByY>();
        object.transform().SetPosition({0, c.y, 0});
        game.Step();
        EXPECT_EQ(object.GetComponent<eng::SpriteRenderer>()->sortingOrder, c.order) << c.y;
    }
}
