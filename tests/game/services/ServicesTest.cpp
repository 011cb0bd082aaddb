/*
 * Starts the shipped scene under different remote configurations and consent answers, then checks
 * the tuning values, analytics, banner and ad settings that result. What a launch reads must be in
 * place before it: the fixture writes the configuration file and the consent answer, clears the
 * log, and only then starts the game. Results are read back from GameConfig, the stored settings,
 * the log and the analytics file in the game's data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GameConfig.h"
#include "game/services/MAXManager.h"
#include "game/services/MAX_BannerAds.h"
#include "game/ui/ConsentUI.h"
#include "support/TestGame.h"

using VELD::FirebaseManager;
using VELD::GameConfig;

namespace {

// The shipped play scene started with a remote configuration file, or none.
class Services : public ::testing::Test {
protected:
    Services() : game(GAME_CONTENT_DIR, 2) {}
    // An empty string means no remote file at all, not an empty one. Clearing the log just before
    // the launch ties the lines found later to this start, and the three frames let start-up work
    // finish before anything is checked.
    void Start(const std::string& remote, bool consent = true) {
        if (!remote.empty()) std::ofstream(game.dataDir() + "/remote_config.json") << remote;
        ConsentUI::AnswerIn(game.runtime().storage().settings(), consent);
        eng::Log::Clear();
        ASSERT_TRUE(game.Start());
        game.Step(3);
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : eng::Log::Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Tells a stored value from a default, which the GameConfig getters cannot: both come back as
    // a plain number.
    bool Stored(const char* key) { return game.runtime().storage().settings().HasKey(key); }
    // Reads the whole file again on each call, one JSON value per line. A missing file gives an
    // empty list, and a malformed line becomes a discarded value instead of throwing.
    std::vector<nlohmann::json> Analytics() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(game.dataDir() + "/analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        return lines;
    }
    FirebaseManager& firebase() { return *FirebaseManager::instance(); }

    TestGame game;
};

}  // namespace

TEST_F(Services, WithoutARemoteFileTheTuningValuesAreTheDefaults) {
    Start("");
    EXPECT_EQ(GameConfig::LevelShowInters(), 15);
    EXPECT_EQ(GameConfig::IntersDelay(), 39);
    EXPECT_EQ(GameConfig::AOADelay(), 1);
    EXPECT_EQ(GameConfig::ReviveableCount(), 1);
    EXPECT_TRUE(Logged("Fetching data..."));
}

TEST_F(Services, RemoteValuesAreAppliedAndOnlyThoseSupplied) {
    Start(R"({"inters_delay": 20, "reviveable_count": 0, "unrelated": true})");
    EXPECT_EQ(GameConfig::IntersDelay(), 20);
    EXPECT_EQ(GameConfig::ReviveableCount(), 0);
    EXPECT_FALSE(Stored("level_show_inter")) << "a key the source left out is not written";
    EXPECT_FALSE(Stored("app_open_ad_delay"));
    EXPECT_TRUE(Logged("Remote data loaded and ready"));
}

TEST_F(Services, EachBadRemoteValueIsRefusedWithOneLineAndTheLastGoodOneStays) {
    GameConfig::SetIntersDelay(25);  // fetched on an earlier launch
    // Four ways to be refused: negative, far too large, text in place of a number, and a fraction.
    // The delay keeps the stored 25; the others have nothing stored and fall back to 1, 15 and 1.
    Start(R"({"inters_delay": -5, "reviveable_count": 1000000, "level_show_inter": "ten",
              "app_open_ad_delay": 2.5})");
    EXPECT_EQ(GameConfig::IntersDelay(), 25);
    EXPECT_EQ(GameConfig::ReviveableCount(), 1);
    EXPECT_EQ(GameConfig::LevelShowInters(), 15);
    EXPECT_EQ(GameConfig::AOADelay(), 1);
    for (const char* key : {"inters_delay", "reviveable_count", "level_show_inter", "app_open_ad_delay"}) {
        int lines = 0;
        // Counts lines that contain the key in quotes; the comparison adds 1 for a match and 0
        // otherwise.
        for (const std::string& line : eng::Log::Lines())
            lines += line.find(std::string("\"") + key + "\"") != std::string::npos;
        EXPECT_EQ(lines, 1) << key;
    }
}

TEST_F(Services, ARemoteFileThatIsNotJsonKeepsTheDefaults) {
    // The closing brace is missing, so the file is refused as a whole and the 5 inside it is not
    // applied.
    Start("{\"inters_delay\": 5,");
    EXPECT_EQ(GameConfig::IntersDelay(), 39);
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_TRUE(Logged("not a JSON object"));
}

TEST_F(Services, AnalyticsEventsAreKeptToTheLimits) {
    Start("");
    // Start-up may have logged events of its own, so the five below are found by their offset from
    // this count.
    const size_t before = Analytics().size();
    // The space, the hyphen and the exclamation mark each become an underscore, giving
    // "ads_reward_show_". The next name is cut from 50 characters to 40.
    firebase().LogEvent("ads reward-show!");
    firebase().LogEvent(std::string(50, 'e'));
    // Goes over two limits at once: 30 parameters are cut to 25, and each value of 150 characters
    // to 100.
    eng::AnalyticsSink::Parameters many;
    for (int i = 0; i < 30; ++i)
        many.emplace_back("p" + std::to_string(i), std::string(150, 'v'));
    firebase().LogEvent("many", many);
    firebase().LogEvent("absent", "", "");
    firebase().LogEvent("!!!");  // nothing left of a name: kept, as underscores
    const std::vector<nlohmann::json> lines = Analytics();
    ASSERT_EQ(lines.size(), before + 5);
    EXPECT_EQ(lines[before]["event"], "ads_reward_show_");
    EXPECT_EQ(lines[before + 1]["event"].get<std::string>().size(), 40u);
    EXPECT_EQ(lines[before + 2]["params"].size(), 25u);
    EXPECT_EQ(lines[before + 2]["params"]["p0"].get<std::string>().size(), 100u);
    EXPECT_TRUE(lines[before + 3]["params"].empty()) << "an absent parameter is none, not an empty one";
    EXPECT_EQ(firebase().eventCounts().at("many"), 1);
}

TEST_F(Services, NoAnalyticsAreWrittenOnceThePlayerHasDeclined) {
    // A refusal stops the counting as well as the file, so eventCounts stays empty too.
    Start("", false);
    firebase().LogEvent("buy_booster", "price", "30");
    firebase().LogEvent("player_die");
    EXPECT_TRUE(Analytics().empty());
    EXPECT_TRUE(firebase().eventCounts().empty());
}

TEST_F(Services, AnAnalyticsFileThatCannotBeWrittenIsReportedOnce) {
    // A directory of that name makes opening the file for writing fail, so each event meets the
    // same error while the log must carry one line about it.
    std::filesystem::create_directories(game.dataDir() + "/analytics.jsonl");  // a folder in its place
    Start("");
    for (int i = 0; i < 3; ++i)
        firebase().LogEvent("player_die");
    int reports = 0;
    for (const std::string& line : eng::Log::Lines())
        reports += line.find("cannot write analytics") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(Services, TheBannerIsCreatedOnItsFirstShowAndHidingItBeforeDoesNothing) {
    Start("");
    auto* banner = game.runtime().FindObjectOfType<VELD::MAX_BannerAds>(true);
    ASSERT_NE(banner, nullptr);
    banner->HideBanner();
    EXPECT_FALSE(banner->created());
    banner->ShowBanner();
    EXPECT_TRUE(banner->created());
    EXPECT_TRUE(banner->visible());
    banner->HideBanner();
    EXPECT_FALSE(banner->visible());
}

TEST_F(Services, TheAdKeyAndUnitIdsComeFromTheSettingsAndEachHookKeepsOnlyItsEntry) {
    Start("");
    auto* ads = game.runtime().FindObjectOfType<VELD::MAXManager>(true);
    ASSERT_NE(ads, nullptr);
    // Checks lengths alone, which is enough to show that the key and the unit id were read from
    // the settings.
    EXPECT_EQ(ads->sdkKey().size(), 86u);
    EXPECT_EQ(ads->appOpenUnitId().size(), 38u);
    // Two hooks in a row: the second replaces the first one's entry in the shared map, so one
    // entry is left, with the level as text.
    VELD::AppsflyerManager::SendClickRewarded();
    VELD::AppsflyerManager::SendLevelAchieved(7);
    ASSERT_EQ(VELD::AppsflyerManager::eventsSend().size(), 1u);
    EXPECT_EQ(VELD::AppsflyerManager::eventsSend().at("af_level_achieved"), "7");
}
