/*
 * Drives the local ad network through load, show, countdown and close without a real ad service.
 * Answers reach the test through listener callbacks, which Heard turns into text lines so that
 * both content and order can be compared. Time moves only through Tick, so countdowns are exact
 * and need no waiting. A JSON file chooses the outcome for each format, and defaults apply when it
 * is absent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/InlineExecutor.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/storage/TempFolder.h"

using eng::AdFormat;
using eng::LocalAdNetwork;

namespace {

// The network with a listener that writes down what it hears.
struct Heard {
    std::vector<std::string> lines;
    // The callbacks capture this and append to lines, so the Heard object must stay where it is
    // and outlive their use by the network.
    eng::AdNetworkListener Listener() {
        eng::AdNetworkListener l;
        l.loaded = [this](AdFormat f, const std::string&) {
            lines.push_back(std::string("loaded ") + AdFormatName(f));
        };
        l.loadFailed = [this](AdFormat f, const std::string&, int, const std::string&) {
            lines.push_back(std::string("loadFailed ") + AdFormatName(f));
        };
        l.displayed = [this](AdFormat f, const std::string&, const std::string& p) {
            lines.push_back(std::string("displayed ") + AdFormatName(f) + " " + p);
        };
        l.displayFailed = [this](AdFormat f, const std::string&, const std::string&) {
            lines.push_back(std::string("displayFailed ") + AdFormatName(f));
        };
        l.rewarded = [this](AdFormat, const std::string&, const std::string& p) { lines.push_back("rewarded " + p); };
        l.hidden = [this](AdFormat f, const std::string&) {
            lines.push_back(std::string("hidden ") + AdFormatName(f));
        };
        return l;
    }
};

}  // namespace

TEST(LocalAdNetwork, ARewardedAdRewardsOnlyWhenItsCountdownRunsOut) {
    // With no file the network fills every request and counts down five seconds. With a null
    // executor the answer arrives inside Load, so IsReady can be asked straight after it.
    LocalAdNetwork network("/nonexistent/ads.json", nullptr);
    Heard heard;
    network.SetListener(heard.Listener());
    network.Load(AdFormat::Rewarded, "u");
    ASSERT_TRUE(network.IsReady(AdFormat::Rewarded, "u"));
    network.Show(AdFormat::Rewarded, "u", "revive");
    EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "u")) << "a shown ad is used up";
    network.Tick(4.9f);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"loaded rewarded", "displayed rewarded revive"}));
    // 4.9 s left the countdown unfinished; 0.2 s more makes 5.1 s, past the five-second mark. The
    // reward is expected at index 2, ahead of the closing "hidden" line.
    network.Tick(0.2f);
    network.Close();
    EXPECT_EQ(heard.lines.back(), "hidden rewarded");
    EXPECT_EQ(heard.lines[2], "rewarded revive");

    heard.lines.clear();
    network.Load(AdFormat::Rewarded, "u");
    network.Show(AdFormat::Rewarded, "u", "vitamin");
    network.Tick(1);
    network.Close();  // closed early
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"loaded rewarded", "displayed rewarded vitamin", "hidden rewarded"}));
}

TEST(LocalAdNetwork, AnInterstitialClosesOnlyAfterItsCountdown) {
    LocalAdNetwork network("/nonexistent/ads.json", nullptr);
    network.Load(AdFormat::Interstitial, "i");
    network.Show(AdFormat::Interstitial, "i", "interstitial");
    EXPECT_FALSE(network.CanClose());
    // Close during the countdown is ignored: the ad is still showing afterwards. A rewarded ad
    // differs, since it can be closed early at the price of its reward.
    network.Close();
    EXPECT_TRUE(network.showing());
    network.Tick(5);
    EXPECT_TRUE(network.CanClose());
    network.Close();
    EXPECT_FALSE(network.showing());
}

TEST(LocalAdNetwork, FillNoFillAndFailureComeFromTheDataFolderFile) {
    TempFolder folder;
    // "no-fill" makes the load fail, while "fail" lets the load succeed and makes the later Show
    // fail.
    folder.Write("ads.json", R"({"interstitial": "no-fill", "rewarded": "fail", "seconds": 2, "banner": "wobbly"})");
    eng::InlineExecutor executor;
    LocalAdNetwork network(folder.File("ads.json"), &executor);
    Heard heard;
    network.SetListener(heard.Listener());
    network.Load(AdFormat::Interstitial, "i");
    network.Load(AdFormat::Rewarded, "r");
    EXPECT_TRUE(heard.lines.empty()) << "answers come back through the executor";
    executor.Pump();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"loadFailed interstitial", "loaded rewarded"}));
    network.Show(AdFormat::Rewarded, "r", "p");
    EXPECT_EQ(heard.lines.back(), "displayFailed rewarded");
    EXPECT_FALSE(network.showing());
    network.CreateBanner("b");
    network.SetBannerVisible("b", true);
    EXPECT_TRUE(network.bannerVisible()) << "a bad value keeps its default, fill";
}

TEST(LocalAdNetwork, ABannerIsShownOnlyOnceCreated) {
    LocalAdNetwork network("/nonexistent/ads.json", nullptr);
    // No banner exists yet, so this request shows nothing; it is repeated after CreateBanner.
    network.SetBannerVisible("b", true);
    EXPECT_FALSE(network.bannerVisible());
    network.CreateBanner("b");
    network.SetBannerVisible("b", true);
    EXPECT_TRUE(network.bannerVisible());
}
