#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/storage/TempFolder.h"

namespace {

int RunWith(std::vector<std::string> args) {
    args.insert(args.begin(), "rooms");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return RunGame(int(argv.size()), argv.data());
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

TEST(ScriptedRun, APlayTapAndAPushRightWalkTheCharacterWithFootsteps) {
    TempFolder folder;
    folder.Write("walk.txt", "at 20 press play   # start the run\nat 40 stick 1 0 for 120\n");
    ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.Path(), "--frames", "400", "--report", folder.File("r.json"),
                   "--input-script", folder.File("walk.txt"), "--seed", "3"}),
              0);
    const nlohmann::json report = ReadJson(folder.File("r.json"));
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["scene"], "GamePlay");
    const float x = report["player"]["x"];
    EXPECT_GT(x, -4.5f + 5) << "the character walked right from its start";
    EXPECT_LE(x, 9.0f) << "and stayed inside the room";
    EXPECT_FALSE(report["player"]["inputFrozen"].get<bool>());
    int footsteps = 0;
    for (const auto& [clip, count] : report["sounds"].items()) {
        if (clip.find("footstep") != std::string::npos) footsteps += count.get<int>();
    }
    EXPECT_GE(footsteps, 4);
}

TEST(ScriptedRun, AnUnreadableScriptStopsWithItsLineNumber) {
    TempFolder folder;
    folder.Write("bad.txt", "at 20 press play\nat forty stick 1 0 for 3\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunWith({"--headless", "--data-dir", folder.Path(), "--frames", "5", "--input-script", folder.File("bad.txt")}),
              2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(":2:"), std::string::npos);
}

TEST(ScriptedRun, AGarbageProfileIsKeptAsideAndTheRunGoesOn) {
    TempFolder folder;
    folder.Write("user_data.voP", "this is not a profile");
    ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.Path(), "--frames", "60", "--report", folder.File("r.json")}), 0);
    EXPECT_TRUE(folder.Has("user_data.voP.bad"));
    const nlohmann::json report = ReadJson(folder.File("r.json"));
    EXPECT_EQ(report["profile"]["flashLight"], 1);
    EXPECT_EQ(report["profile"]["coin"], 0);
    EXPECT_EQ(report["totalRooms"], 6);
}

TEST(ScriptedRun, TheAutopilotWinsTheShippedRunThroughTheJoystickAndButtons) {
    for (const char* seed : {"1", "4", "9"}) {
        TempFolder folder;
        ASSERT_EQ(RunWith({"--headless", "--autopilot", "--seed", seed, "--frames", "6000", "--data-dir", folder.Path(),
                           "--report", folder.File("r.json")}),
                  0);
        const nlohmann::json report = ReadJson(folder.File("r.json"));
        EXPECT_TRUE(report["victory"].get<bool>()) << "seed " << seed;
        EXPECT_EQ(report["doorsPassed"], report["totalRooms"]) << "seed " << seed;
        EXPECT_EQ(report["profile"]["coin"], report["coinCollected"]);
    }
}
