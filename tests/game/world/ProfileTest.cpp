/*
 * Covers the player's stock of items and the file it is kept in. UserData changes a stock, raises
 * the matching event and, if asked, passes itself to a save callback, which the file tests connect
 * to a ProfileFileStore. LoadOrCreate reads the file back, or moves a damaged one aside and starts
 * a new profile. The last two tests run the whole game to check the start-up message and that a
 * single GameManager remains.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BinarySerializer.h"
#include "engine/storage/ProfileFileStore.h"
#include "engine/storage/TempFolder.h"
#include "game/world/GameManager.h"
#include "game/world/UserData.h"
#include "support/TestGame.h"

namespace {

// A profile wired to recorders: raised collects the coin and lockpick events as (change, new
// count), and saves counts the calls to save. The callbacks capture this, so an instance must not
// be copied or moved.
struct Wired {
    OnItemChange coin, vitamin, lockpick, flashlight;
    int saves = 0;
    std::vector<std::pair<int, int>> raised;
    UserData data;

    Wired() {
        coin.Add([this](int changed, int current) { raised.push_back({changed, current}); });
        lockpick.Add([this](int changed, int current) { raised.push_back({changed, current}); });
        data.Wire({&coin, &vitamin, &lockpick, &flashlight, [this](const UserData&) { ++saves; }});
    }
};

// The coin count of 12 differs from a new profile's 0, so a damaged file that was accepted after
// all would show in the checks.
std::string ValidProfileBytes() {
    UserData data;
    data.AddCoin(12, false);
    data.AddLockpick(2, false);
    return eng::BinarySerializer::Encode(data.ToRecord());
}

}  // namespace

TEST(UserData, RefusesANegativeStockWithoutNotifyingOrSaving) {
    Wired w;
    ASSERT_TRUE(w.data.AddCoin(3, false));
    // Drops the event from the first AddCoin, leaving only what the refused call might raise.
    w.raised.clear();
    // 3 - 5 would be -2, so the whole change is refused and the count stays at 3, even though a
    // save was asked for.
    EXPECT_FALSE(w.data.AddCoin(-5, true));
    EXPECT_EQ(w.data.coin(), 3);
    EXPECT_TRUE(w.raised.empty());
    EXPECT_EQ(w.saves, 0);
}

TEST(UserData, AddingZeroStillNotifiesAndSaves) {
    Wired w;
    EXPECT_TRUE(w.data.AddLockpick(0, true));
    EXPECT_EQ(w.raised, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(w.saves, 1);
}

TEST(UserData, ANewProfileHasOneSpareFlashlightAndAnswersByItemKind) {
    UserData data;
    data.AddVitamin(2, false);
    EXPECT_EQ(data.GetItem(EPickable::Flash_Light), 1);
    EXPECT_EQ(data.GetItem(EPickable::Vitamin_Bottle), 2);
    EXPECT_EQ(data.GetItem(EPickable::Key), 0);
    // The first call may fill the stock to the limit, but then the second must fail. The check
    // also holds if the first is refused.
    EXPECT_FALSE(data.AddCoin(std::numeric_limits<int32_t>::max(), false) && data.AddCoin(1, false))
        << "a stock cannot wrap around";
}

TEST(Profile, ChangesOnlySavedWhenAskedSurviveARestart) {
    TempFolder folder;
    eng::ProfileFileStore store(folder.Path());
    UserData data = UserData::LoadOrCreate(store);
    // No item events are connected here, only the save callback, which writes the whole record.
    data.Wire({nullptr, nullptr, nullptr, nullptr,
               [&store](const UserData& d) { store.Save(d.ToRecord(), UserData::kKey); }});
    data.AddCoin(7, true);
    data.AddVitamin(3, false);  // not saved: lost at the next launch
    const UserData reloaded = UserData::LoadOrCreate(store);
    EXPECT_EQ(reloaded.coin(), 7);
    EXPECT_EQ(reloaded.vitamin(), 0);
}

TEST(Profile, ACrashBeforeTheRenameLeavesTheOldProfile) {
    TempFolder folder;
    eng::ProfileFileStore store(folder.Path());
    UserData data;
    data.AddCoin(4, false);
    ASSERT_TRUE(store.Save(data.ToRecord(), UserData::kKey));
    data.AddCoin(100, false);
    // Makes the next save stop after writing its data but before the rename, so the file with 4
    // coins stays in place and the 104 never replace it. The switch is global and has to be turned
    // off again before loading.
    eng::SetCrashBeforeRenameForTesting(true);
    store.Save(data.ToRecord(), UserData::kKey);
    eng::SetCrashBeforeRenameForTesting(false);
    EXPECT_EQ(UserData::LoadOrCreate(store).coin(), 4);
}

TEST(Profile, EveryDamagedFileEndsAsideWithANewProfile) {
    // The cases below run into the hundreds and each one logs a line, so printing is off until the
    // end.
    eng::Log::SetEcho(false);
    const std::string good = ValidProfileBytes();
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""}, {"zeros", std::string(good.size(), '\0')}, {"garbage", "not a profile at all"}};
    // Cuts at every length from 1 to one byte short of the full file; length 0 is the empty case
    // above.
    for (size_t n = 1; n < good.size(); ++n)
        cases.push_back({"cut at " + std::to_string(n), good.substr(0, n)});
    // Flips each bit of the file in turn, one to a case: bit 13, for example, is bit 5 of byte 1.
    for (size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::string flipped = good;
        flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
        cases.push_back({"bit " + std::to_string(bit), flipped});
    }
    std::string otherVersion = good;
    otherVersion[4] = 2;  // the version follows the 4-byte magic
    cases.push_back({"version 2", otherVersion});
    // Records that decode but are not a profile the game can use.
    cases.push_back(
        {"negative stock", eng::BinarySerializer::Encode(
                               {"UserData", {{"coin", -1}, {"vitamin", 0}, {"lockpick", 0}, {"flashLight", 1}}})});
    cases.push_back({"missing field", eng::BinarySerializer::Encode({"UserData", {{"coin", 1}}})});
    cases.push_back(
        {"other type", eng::BinarySerializer::Encode(
                           {"Settings", {{"coin", 1}, {"vitamin", 0}, {"lockpick", 0}, {"flashLight", 1}}})});

    for (const auto& [name, bytes] : cases) {
        // A new folder for each case, so the file moved aside is numbered 1 every time.
        TempFolder folder;
        folder.Write("user_data.voP", bytes);
        eng::ProfileFileStore store(folder.Path());
        eng::Log::Clear();
        const UserData data = UserData::LoadOrCreate(store);
        // One flashlight and no coins are what a new profile holds.
        EXPECT_EQ(data.flashLight(), 1) << name;
        EXPECT_EQ(data.coin(), 0) << name;
        EXPECT_TRUE(folder.Has("user_data.voP.bad.1")) << name;
        EXPECT_FALSE(folder.Has("user_data.voP")) << name;
        // Exactly one message for each damaged file.
        EXPECT_EQ(eng::Log::Lines().size(), 1u) << name;
    }
    eng::Log::SetEcho(true);
}

TEST(Profile, AMissingFileSaysWhereItLooked) {
    TestGame game;
    // Cleared before the start, so that the first line is the one this launch wrote.
    eng::Log::Clear();
    ASSERT_TRUE(game.Start());
    const auto& lines = eng::Log::Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "save file not found in " + game.dataDir() + "/user_data.voP");
    EXPECT_EQ(GameManager::instance()->userData().flashLight(), 1);
}

TEST(Profile, OpeningTheStartUpSceneAgainKeepsTheFirstManager) {
    TestGame game;
    ASSERT_TRUE(game.Start());
    GameManager* first = GameManager::instance();
    // Not saved, so the 9 coins can be there later only if the same manager lives on; a profile
    // read again from disk would not have them.
    first->userData().AddCoin(9, false);
    ASSERT_TRUE(game.runtime().LoadScene(0));
    // Gives the second manager's destruction time to take effect before the count.
    game.Step(2);
    EXPECT_EQ(GameManager::instance(), first);
    EXPECT_EQ(GameManager::instance()->userData().coin(), 9);
    std::vector<GameManager*> all;
    for (eng::Scene* scene : game.runtime().loadedScenes()) {
        // The true includes inactive objects, so a duplicate that was merely switched off would be
        // counted too.
        for (const auto& root : scene->roots())
            root->GetComponentsInChildren(all, true);
    }
    EXPECT_EQ(all.size(), 1u) << "the new one destroyed itself";
}
