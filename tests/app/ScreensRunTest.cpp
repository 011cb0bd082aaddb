#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/storage/TempFolder.h"

namespace {

int RunWith(std::vector<std::string> args) {
    args.insert(args.begin(), "rooms");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return RunGame(int(argv.size()), argv.data());
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

TEST(ScreensRun, AfterVictoryTheEndScreenWaitsAndHomeGivesAFreshRun) {
    TempFolder folder;
    folder.Write("home.txt", "at 2500 press home\n");
    const std::vector<std::string> common = {"--headless", "--autopilot", "--seed", "1", "--data-dir", folder.Path()};
    auto run = [&](std::vector<std::string> more) {
        std::vector<std::string> args = common;
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(RunWith(args), 0);
        return ReadJson(folder.File("r.json"));
    };
    const nlohmann::json won = run({"--frames", "2400", "--report", folder.File("r.json")});
    ASSERT_TRUE(won["victory"].get<bool>());
    EXPECT_EQ(won["screen"], "end");
    EXPECT_EQ(won["runsStarted"], 1);

    const nlohmann::json again = run(
        {"--frames", "2750", "--report", folder.File("r.json"), "--input-script", folder.File("home.txt")});
    EXPECT_FALSE(again["victory"].get<bool>());
    EXPECT_EQ(again["currentRoomId"], 0);
    EXPECT_EQ(again["runsStarted"], 2) << "home set up a new run and the bot started it";
}

TEST(ScreensRun, EffectsSwitchedOffStayOffAtTheNextStart) {
    TempFolder folder;
    folder.Write("sfx.txt", "at 40 press settings\nat 50 press sfx\nat 60 press close\n");
    ASSERT_EQ(RunWith({"--headless", "--frames", "80", "--data-dir", folder.Path(), "--input-script",
                       folder.File("sfx.txt"), "--report", folder.File("a.json")}),
              0);
    ASSERT_EQ(RunWith({"--headless", "--frames", "30", "--data-dir", folder.Path(), "--report", folder.File("b.json")}),
              0);
    const nlohmann::json next = ReadJson(folder.File("b.json"));
    EXPECT_EQ(next["settings"]["sfx"], 1) << "stored inverted: 1 is off";
    EXPECT_EQ(next["settings"]["consent_analytics"], 0) << "headless runs decline by default";
}

TEST(ScreensRun, AFocusLossMidRunShowsThePausedSettingsAndSavesTheProfile) {
    TempFolder folder;
    folder.Write("focus.txt", "at 30 press play\nat 60 stick 1 0 for 30\nat 100 event focus-lost\n");
    ASSERT_EQ(RunWith({"--headless", "--frames", "160", "--data-dir", folder.Path(), "--input-script",
                       folder.File("focus.txt"), "--report", folder.File("r.json")}),
              0);
    const nlohmann::json report = ReadJson(folder.File("r.json"));
    EXPECT_EQ(report["screen"], "paused");
    std::ifstream profile(folder.File("user_data.voP"), std::ios::binary);
    EXPECT_TRUE(profile.good()) << "the profile was written on the way out";
}

TEST(ScreensRun, ARemoteFileWithBadValuesLogsEachRefusalAndKeepsTheDefaults) {
    TempFolder folder;
    folder.Write("remote_config.json", R"({"inters_delay": -1, "reviveable_count": 1000000})");
    ASSERT_EQ(RunWith({"--headless", "--frames", "40", "--data-dir", folder.Path(), "--report", folder.File("r.json")}),
              0);
    const nlohmann::json report = ReadJson(folder.File("r.json"));
    EXPECT_FALSE(report["settings"].contains("inters_delay"));
    EXPECT_FALSE(report["settings"].contains("reviveable_count"));
    int refusals = 0;
    for (const auto& line : report["log"])
        refusals += line.get<std::string>().find("remote configuration:") != std::string::npos;
    EXPECT_EQ(refusals, 2);
}

TEST(ScreensRun, ConsentAnsweredOnTheCommandLineAndABadAnswerRefused) {
    TempFolder folder;
    ASSERT_EQ(RunWith({"--headless", "--frames", "30", "--consent", "accept", "--data-dir", folder.Path(), "--report",
                       folder.File("r.json")}),
              0);
    const nlohmann::json report = ReadJson(folder.File("r.json"));
    EXPECT_EQ(report["settings"]["consent_analytics"], 1);
    EXPECT_NE(report["screen"], "consent");
    EXPECT_EQ(RunWith({"--headless", "--consent", "maybe"}), 2);
}
