/*
 * Runs the whole game headless through RunGame and checks which screen it ends on and what it
 * keeps between launches. A test may put an input script or a remote configuration into a
 * TempFolder, then launches for a fixed number of frames and reads the JSON report. Launches
 * sharing a folder act as successive starts of one installation, so their order matters. Frames
 * are a sixtieth of a second, so 600 of them make 10 s.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/storage/TempFolder.h"

namespace {

// Puts a program name in front as argv[0] and returns the exit status. args is a copy owned by
// this call, so the pointers in argv stay good until RunGame returns.
int RunWith(std::vector<std::string> args) {
    args.insert(args.begin(), "rooms");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return RunGame(int(argv.size()), argv.data());
}

// With exceptions off, a missing or malformed report comes back as a discarded value instead of
// throwing here.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

TEST(ScreensRun, AfterVictoryTheEndScreenWaitsAndHomeGivesAFreshRun) {
    TempFolder folder, second;  // each a first launch: no app-open ad
    // Frame 20100 lies past the 20000 frames of the first launch, so the press meets the end
    // screen that launch finished on.
    folder.Write("home.txt", "at 20100 press home\n");
    auto run = [&](std::vector<std::string> more) {
        std::vector<std::string> args = {"--headless", "--autopilot", "--seed", "2", "--data-dir"};
        args.push_back(more.size() > 2 ? second.Path() : folder.Path());
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(RunWith(args), 0);
        return ReadJson(folder.File("r.json"));
    };
    const nlohmann::json won = run({"--frames", "20000", "--report", folder.File("r.json")});
    ASSERT_TRUE(won["victory"].get<bool>());
    EXPECT_EQ(won["screen"], "end");
    // Still 1: the bot did not leave the end screen by itself.
    EXPECT_EQ(won["runsStarted"], 1);

    // Starts over from frame 0 with the same seed and has to win again before the press; 350
    // frames are then left for the new run to begin.
    const nlohmann::json again =
        run({"--frames", "20450", "--report", folder.File("r.json"), "--input-script", folder.File("home.txt")});
    EXPECT_FALSE(again["victory"].get<bool>());
    EXPECT_EQ(again["currentRoomId"], 0);
    EXPECT_EQ(again["runsStarted"], 2) << "home set up a new run and the bot started it";
}

TEST(ScreensRun, EffectsSwitchedOffStayOffAtTheNextStart) {
    TempFolder folder;
    // The last press comes at 60, within the 80 frames. The second launch gets no script, so it
    // can only know the choice from the folder.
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
    // The stick is let go at frame 90 and focus is lost at 100, which leaves 60 frames before the
    // report is taken.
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
    // inters_delay is a number here, as is the 12 accepted in a later test, so it is refused for
    // its value and not its type.
    folder.Write("remote_config.json", R"({"inters_delay": -1, "reviveable_count": 1000000})");
    ASSERT_EQ(RunWith({"--headless", "--frames", "40", "--data-dir", folder.Path(), "--report", folder.File("r.json")}),
              0);
    const nlohmann::json report = ReadJson(folder.File("r.json"));
    EXPECT_FALSE(report["settings"].contains("inters_delay"));
    EXPECT_FALSE(report["settings"].contains("reviveable_count"));
    int refusals = 0;
    // A line holding the prefix adds 1 and any other adds 0, so the two bad values must log
    // exactly one line each.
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

TEST(ScreensRun, AnAppOpenAdShowsFromTheSecondLaunchAndAgainOnReturningToTheForeground) {
    TempFolder folder;
    folder.Write("back.txt", "at 500 press ad-close\nat 550 event background\nat 570 event foreground\n");
    // All four launches use the same folder, in this order. 700 frames reach past the try at frame
    // 600. With the script, 530 frames take in the close at 500 but not the background event at
    // 550, while 600 also cover the return at 570.
    auto run = [&](int frames, bool script) {
        std::vector<std::string> args = {"--headless",  "--frames", std::to_string(frames), "--data-dir",
                                         folder.Path(), "--report", folder.File("r.json")};
        if (script) args.insert(args.end(), {"--input-script", folder.File("back.txt")});
        EXPECT_EQ(RunWith(args), 0);
        return ReadJson(folder.File("r.json"));
    };
    // Not past the delay yet: the start-up try comes after 10 s and only counts.
    const nlohmann::json first = run(700, false);
    EXPECT_EQ(first["screen"], "home");
    EXPECT_EQ(first["settings"]["opened_count"], 1);
    EXPECT_EQ(run(700, false)["screen"], "ad") << "the second launch's try is past the delay";
    // From then on the ad shows as soon as it has loaded, and again on coming back.
    EXPECT_EQ(run(530, true)["screen"], "home") << "closed after its countdown";
    EXPECT_EQ(run(600, true)["screen"], "ad");
}

TEST(ScreensRun, AnAcceptedRemoteValueHoldsOnTheNextLaunchWithoutTheFile) {
    TempFolder folder;
    folder.Write("remote_config.json", R"({"inters_delay": 12})");
    ASSERT_EQ(RunWith({"--headless", "--frames", "20", "--data-dir", folder.Path()}), 0);
    // Gone before the second launch, so 12 can only come from what the first one stored.
    std::remove(folder.File("remote_config.json").c_str());
    ASSERT_EQ(RunWith({"--headless", "--frames", "20", "--data-dir", folder.Path(), "--report", folder.File("r.json")}),
              0);
    EXPECT_EQ(ReadJson(folder.File("r.json"))["settings"]["inters_delay"], 12);
}

// Killed by the kind it lets come, the bot revives through the ad card,
// watching it to the end, dies again with no revive left, and plays again.
TEST(ScreensRun, ThePassiveAutopilotRevivesThroughTheAdCardThenPlaysAgain) {
    TempFolder folder;
    ASSERT_EQ(RunWith({"--headless", "--autopilot", "--passive", "rush", "--seed", "1", "--frames", "12000",
                       "--data-dir", folder.Path(), "--report", folder.File("r.json")}),
              0);
    const nlohmann::json report = ReadJson(folder.File("r.json"));
    // Lower bounds, because the bot plays on to the frame limit and may die and revive more than
    // once.
    EXPECT_GE(report["revives"].get<int>(), 1);
    EXPECT_GE(report["runsStarted"].get<int>(), 2);
    EXPECT_GE(report["ads"]["revive"]["rewarded"].get<int>(), 1);
    EXPECT_EQ(report["ads"]["revive"]["shown"], report["ads"]["revive"]["rewarded"]) << "every card watched to its end";
}
