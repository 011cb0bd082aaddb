/*
 * Tests the profile store, which puts each record in its own file, named by key and optionally
 * placed in a sub-folder. Save encodes the record and replaces the file atomically; Load decodes
 * it, and moves a file it cannot decode aside under a numbered name. Keys and folder names are
 * checked before the disk is touched. Each test gets an empty folder and a cleared log, since the
 * number of log lines is part of what is checked.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/ProfileFileStore.h"
#include "engine/storage/Quarantine.h"
#include "engine/storage/TempFolder.h"

namespace eng {
namespace {

SerialRecord Profile(std::int32_t flashlights) {
    return {"UserData", {{"flashlights", flashlights}, {"keys", 2}, {"deaths", 0}, {"wins", 1}}};
}

class ProfileFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // Must stay declared before store_: members are initialised in declaration order, and store_
    // takes its path from here.
    TempFolder temp_;
    ProfileFileStore store_{temp_.Path()};
};

TEST_F(ProfileFileStoreTest, PathsAreKeyPlusExtensionInTheFolderOrASubFolder) {
    EXPECT_EQ(store_.PathFor("user_data"), temp_.File("user_data.voP"));
    EXPECT_EQ(store_.PathFor("user_data", "slot1"), temp_.File("slot1/user_data.voP"));
}

TEST_F(ProfileFileStoreTest, SavedRecordLoadsBackAndSubFolderIsCreated) {
    EXPECT_FALSE(store_.Exists("user_data", "slot1"));
    ASSERT_TRUE(store_.Save(Profile(3), "user_data", "slot1"));
    // The first save has to create slot1; this one finds it there and must replace the earlier
    // record.
    ASSERT_TRUE(store_.Save(Profile(4), "user_data", "slot1"));

    EXPECT_TRUE(store_.Exists("user_data", "slot1"));
    // The same key in the main folder is a different file, so saving to slot1 does not make it
    // exist there.
    EXPECT_FALSE(store_.Exists("user_data"));
    EXPECT_EQ(store_.Load("user_data", "slot1"), Profile(4));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ProfileFileStoreTest, MissingFileLogsWhereItLooked) {
    EXPECT_EQ(store_.Load("user_data"), std::nullopt);
    EXPECT_EQ(Log::Lines(), std::vector<std::string>{"save file not found in " + temp_.File("user_data.voP")});
}

TEST_F(ProfileFileStoreTest, CrashDuringSaveKeepsThePreviousProfile) {
    ASSERT_TRUE(store_.Save(Profile(1), "user_data"));
    SetCrashBeforeRenameForTesting(true);
    const bool saved = store_.Save(Profile(2), "user_data");
    // Switched off before any assertion, because the setting is process-wide and would make later
    // saves fail.
    SetCrashBeforeRenameForTesting(false);
    EXPECT_FALSE(saved);

    // A new store object reads the profile, so the answer can come only from the disk.
    EXPECT_EQ(ProfileFileStore(temp_.Path()).Load("user_data"), Profile(1));
}

TEST_F(ProfileFileStoreTest, UnusableFileIsKeptAsideAndReported) {
    const std::string valid = BinarySerializer::Encode(Profile(1));
    std::string flipped = valid;
    // Offset 20 lies in the payload: 10 header bytes, 2 for the name length and 8 for "UserData"
    // come first. It is the low byte of the field count, which turns from 4 into 20, so the stored
    // checksum no longer matches.
    flipped[20] ^= 0x10;
    const std::string contents[] = {"garbage", "", valid.substr(0, valid.size() - 1), flipped};
    const std::string path = temp_.File("user_data.voP");
    for (const std::string& content : contents) {
        Log::Clear();
        temp_.Write("user_data.voP", content);
        // Number 1 is occupied and number 2 free in each round, so the damaged file must end up as
        // .bad.2.
        temp_.Write("user_data.voP.bad.1", "older");
        temp_.Remove("user_data.voP.bad.2");

        EXPECT_EQ(store_.Load("user_data"), std::nullopt);

        EXPECT_FALSE(store_.Exists("user_data"));
        EXPECT_EQ(temp_.Read("user_data.voP.bad.1"), "older") << "an older one is kept";
        EXPECT_EQ(temp_.Read("user_data.voP.bad.2"), content);
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].find(path), std::string::npos) << Log::Lines()[0];
    }
}

TEST_F(ProfileFileStoreTest, EachIncidentIsKeptUnderItsOwnNameAndOnlyTheOldestMakeRoom) {
    // Two more than may be kept, so the incidents numbered 0 and 1 have to give way.
    const int incidents = Quarantine::kMaxKept + 2;
    for (int i = 0; i < incidents; ++i) {
        temp_.Write("user_data.voP", "garbage " + std::to_string(i));
        EXPECT_EQ(store_.Load("user_data"), std::nullopt);
    }
    std::vector<std::string> kept;
    // Looks one number beyond the limit, so a file too many would show up in the comparison.
    for (int n = 1; n <= Quarantine::kMaxKept + 1; ++n) {
        if (temp_.Has(Quarantine::NameFor("user_data.voP", n)))
            kept.push_back(temp_.Read(Quarantine::NameFor("user_data.voP", n)));
    }
    // Which number holds which incident is left open, so the contents are sorted before comparing.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected;
    for (int i = incidents - Quarantine::kMaxKept; i < incidents; ++i)
        expected.push_back("garbage " + std::to_string(i));
    EXPECT_EQ(kept, expected);
}

TEST_F(ProfileFileStoreTest, NamesThatCouldLeaveTheFolderAreRefused) {
    struct Case {
        std::string key;
        std::string folder;
    };
    // The first five rows have a bad key: path separators of both kinds, the parent folder and an
    // empty name. The last three pair a good key with a bad folder.
    const Case cases[] = {{"../escape", ""}, {"a/b", ""},    {"a\\b", ""}, {"..", ""},
                          {"", ""},          {"k", "../up"}, {"k", "a/b"}, {"k", ".."}};
    for (const Case& c : cases) {
        Log::Clear();
        EXPECT_FALSE(store_.Save(Profile(1), c.key, c.folder)) << c.key << " in " << c.folder;
        EXPECT_EQ(store_.Load(c.key, c.folder), std::nullopt) << c.key << " in " << c.folder;
        ASSERT_EQ(Log::Lines().size(), 1u);
        // Save and Load each warn with the same text, and the log folds equal lines into one with
        // a count, hence one line and "2 times".
        EXPECT_NE(Log::Lines()[0].find("(repeated 2 times)"), std::string::npos) << "each refusal warns";
    }
    EXPECT_TRUE(std::filesystem::is_empty(temp_.Path()));
}

TEST_F(ProfileFileStoreTest, UnwritableFolderFailsWithOneWarning) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    // Mode 0500 lets the owner list and enter the folder but create nothing in it.
    ASSERT_EQ(::chmod(temp_.Path().c_str(), 0500), 0);
    EXPECT_FALSE(store_.Save(Profile(1), "user_data"));
    EXPECT_FALSE(store_.Save(Profile(2), "user_data"));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(temp_.File("user_data.voP")), std::string::npos) << Log::Lines()[0];
}

TEST_F(ProfileFileStoreTest, FolderThatIsAFileFailsWithOneWarning) {
    temp_.Write("plain", "x");
    ProfileFileStore store(temp_.File("plain"));
    EXPECT_FALSE(store.Save(Profile(1), "user_data"));
    // This save aims at another path, yet the log still holds one line, naming the first path: the
    // warning is not repeated for each file.
    EXPECT_FALSE(store.Save(Profile(2), "user_data", "slot1"));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(temp_.File("plain/user_data.voP")), std::string::npos) << Log::Lines()[0];
}

}  // namespace
}  // namespace eng
