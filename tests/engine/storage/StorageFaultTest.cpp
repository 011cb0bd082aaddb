/*
 * Checks that no failing file call can damage a profile or a settings file. The sweeps use
 * FaultyFileSystem to make the k-th call fail with a given errno, raising k until a pass ends with
 * no fault fired, which means the operation has fewer than k calls. After each pass the folder is
 * inspected for the old or new content and for stray files. Other tests check the flags and names
 * of temp files, the commit hook, and folders, pipes or devices found where a file is expected.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FaultyFileSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProfileFileStore.h"
#include "engine/storage/TempFolder.h"

namespace eng {
namespace {

// Records made here differ only in their coin value, so comparing a loaded record with Coins(4) or
// Coins(5) tells which save it came from.
SerialRecord Coins(std::int32_t coins) {
    return {"UserData", {{"coin", coins}, {"vitamin", 0}, {"lockpick", 0}, {"flashLight", 1}}};
}

// Every name in the folder but the profile: a quarantined or temp file shows here.
std::vector<std::string> Others(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // The settings file is left out too, so tests on either store can expect an empty list.
        if (name != "user_data.voP" && name != KeyValueStore::kFileName) names.push_back(name);
    }
    return names;
}

// Each sweep runs once per errno, because a store may treat them differently: EINTR is an
// interrupted call, while ENOSPC means a full disk.
const int kErrors[] = {EIO, ENOSPC, EACCES, EMFILE, EINTR};

class StorageFault : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // TearDown runs even when an ASSERT has ended the test early, so the echo is always turned
    // back on for later tests.
    void TearDown() override { Log::SetEcho(true); }
};

TEST_F(StorageFault, ASaveFailingAtAnyCallLeavesTheOldOrTheNewProfile) {
    for (const int error : kErrors) {
        bool fired = true;
        // If a save makes n calls, k runs from 1 to n + 1: the first n passes each break one call,
        // and the last runs without a fault and ends the loop.
        for (int k = 1; fired; ++k) {
            SCOPED_TRACE("errno " + std::to_string(error) + ", call " + std::to_string(k));
            TempFolder folder;
            ASSERT_TRUE(ProfileFileStore(folder.Path()).Save(Coins(4), "user_data"));
            bool saved = false;
            {
                // The fault lives only in this block. Coins(4) is saved before it and the load
                // comes after it, so the injected error can hit nothing but the second save.
                FaultyFileSystem faults(k, error);
                saved = ProfileFileStore(folder.Path()).Save(Coins(5), "user_data");
                fired = faults.fired();
            }
            const std::optional<SerialRecord> loaded = ProfileFileStore(folder.Path()).Load("user_data");
            ASSERT_TRUE(loaded.has_value());
            EXPECT_TRUE(*loaded == Coins(4) || *loaded == Coins(5));
            // The reverse is not required: a save that returned false may still have put the new
            // profile in place, if the failing call came after the rename.
            if (saved) EXPECT_EQ(*loaded, Coins(5)) << "a save that said yes is on disk";
            EXPECT_EQ(Others(folder), std::vector<std::string>{}) << "no temp left, nothing set aside";
        }
    }
}

TEST_F(StorageFault, ALoadFailingAtAnyCallNeverSetsAsideNorOverwritesAGoodProfile) {
    const std::string good = BinarySerializer::Encode(Coins(13));
    for (const int error : kErrors) {
        bool fired = true;
        for (int k = 1; fired; ++k) {
            SCOPED_TRACE("errno " + std::to_string(error) + ", call " + std::to_string(k));
            TempFolder folder;
            folder.Write("user_data.voP", good);
            // The same store must do the Load and the later Save, since the refusal to save
            // depends on it remembering that its own read failed.
            ProfileFileStore store(folder.Path());
            std::optional<SerialRecord> loaded;
            {
                FaultyFileSystem faults(k, error);
                loaded = store.Load("user_data");
                fired = faults.fired();
            }
            // A fault need not make the load fail, but a load that does succeed must give the full
            // record.
            if (loaded) {
                EXPECT_EQ(*loaded, Coins(13));
            } else {
                EXPECT_FALSE(store.Save(Coins(3), "user_data")) << "a profile this run could not read is kept";
            }
            EXPECT_EQ(folder.Read("user_data.voP"), good);
            EXPECT_EQ(Others(folder), std::vector<std::string>{});
        }
    }
}

TEST_F(StorageFault, ASettingsLoadFailingAtAnyCallKeepsTheFile) {
    const std::string good = "{\n  \"music\": 1\n}\n";
    for (const int error : kErrors) {
        bool fired = true;
        for (int k = 1; fired; ++k) {
            SCOPED_TRACE("errno " + std::to_string(error) + ", call " + std::to_string(k));
            TempFolder folder;
            folder.Write(KeyValueStore::kFileName, good);
            KeyValueStore store(folder.File(KeyValueStore::kFileName));
            {
                FaultyFileSystem faults(k, error);
                store.Load();
                fired = faults.fired();
            }
            // Load's outcome is judged by its effect: without music the file was not read, and a
            // Save now would replace it with a file holding only sfx.
            if (store.GetInt("music") != 1) {
                store.SetInt("sfx", 1);
                EXPECT_FALSE(store.Save());
            }
            EXPECT_EQ(folder.Read(KeyValueStore::kFileName), good);
            EXPECT_EQ(Others(folder), std::vector<std::string>{});
        }
    }
}

TEST_F(StorageFault, TempFilesAreFreshExclusiveAndNeverFollowALink) {
    TempFolder folder;
    FaultyFileSystem calls;
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder.File("a.bin"), "1", &error)) << error;
    ASSERT_TRUE(WriteFileAtomically(folder.File("a.bin"), "2", &error)) << error;
    std::vector<std::string> temps;
    for (const auto& open : calls.opens) {
        // Other opens may be recorded as well, so only names that count as temp files for a.bin
        // are looked at.
        if (!IsTemporaryFor(std::filesystem::path(open.path).filename().string(), "a.bin")) continue;
        temps.push_back(open.path);
        // Masking and comparing with the same three flags demands all of them at once. O_EXCL
        // makes the open fail if the name exists, and O_NOFOLLOW makes it fail if the name is a
        // symbolic link.
        EXPECT_EQ(open.flags & (O_CREAT | O_EXCL | O_NOFOLLOW), O_CREAT | O_EXCL | O_NOFOLLOW) << open.path;
    }
    ASSERT_EQ(temps.size(), 2u);
    EXPECT_NE(temps[0], temps[1]);
    EXPECT_EQ(calls.committed, (std::vector<std::string>{folder.File("a.bin"), folder.File("a.bin")}))
        << "the hook runs once per committed file";
}

TEST_F(StorageFault, TheCommitHookRunsOnlyForAFileDurablyInPlace) {
    TempFolder folder;
    std::string error;
    // Each of the first four calls comes before the file is durably in place, so failing any one
    // must make the write return false and leave the hook uncalled.
    for (int k = 1; k <= 4; ++k) {
        FaultyFileSystem faults(k);  // open, write, fsync, rename of the temp
        EXPECT_FALSE(WriteFileAtomically(folder.File("a.bin"), "x", &error));
        EXPECT_TRUE(faults.committed.empty()) << "call " << k;
    }
}

// What may sit where a file is expected, and what each reader must say.
TEST_F(StorageFault, ReadsRefuseWhatIsNotASmallRegularFileWithoutBlocking) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("folder"));
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0644), 0);
    // The link leads to a device that never reaches its end, so a reader that followed it and read
    // on would not stop by itself.
    std::filesystem::create_symlink("/dev/zero", folder.File("zeros"));
    folder.Write("big", std::string(2048, 'x'));
    folder.Write("small", "ok");
    struct Case {
        const char* name;
        ReadStatus status;
        const char* says;
    };
    const Case cases[] = {
        {"missing", ReadStatus::Missing, "does not exist"}, {"folder", ReadStatus::NotAFile, "a folder"},
        {"pipe", ReadStatus::NotAFile, "a pipe"},           {"zeros", ReadStatus::NotAFile, "a device"},
        {"big", ReadStatus::TooLarge, "too large"},         {"small", ReadStatus::Ok, ""},
    };
    for (const Case& c : cases) {
        // The limit of 1024 bytes lies between small with 2 and big with 2048. The text for small
        // is empty, which find matches in any string, so its message is not really constrained.
        const FileRead read = ReadFile(folder.File(c.name), 1024);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.bytes.has_value(), c.status == ReadStatus::Ok) << c.name;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.name << ": " << read.error;
        if (c.status != ReadStatus::Ok) EXPECT_NE(read.error.find(folder.File(c.name)), std::string::npos);
        if (c.status == ReadStatus::NotAFile) EXPECT_NE(NotARegularFile(folder.File(c.name)), "") << c.name;
    }
}

TEST_F(StorageFault, APipeOrFolderInPlaceOfTheProfileOrSettingsIsKeptAndNeverWrittenOver) {
    for (const char* kind : {"pipe", "folder"}) {
        TempFolder folder;
        // Both names are occupied before either store is made, so each store first meets the pipe
        // or folder in its Load.
        for (const std::string name : {"user_data.voP", KeyValueStore::kFileName}) {
            if (std::string(kind) == "pipe") {
                ASSERT_EQ(::mkfifo(folder.File(name).c_str(), 0644), 0);
            } else {
                std::filesystem::create_directory(folder.File(name));
            }
        }
        ProfileFileStore profiles(folder.Path());
        EXPECT_EQ(profiles.Load("user_data"), std::nullopt) << kind;
        EXPECT_FALSE(profiles.Save(Coins(1), "user_data")) << kind;
        KeyValueStore settings(folder.File(KeyValueStore::kFileName));
        settings.Load();
        // The change gives Save something to write, so its false result is a refusal and not just
        // a lack of changes.
        settings.SetInt("music", 1);
        EXPECT_FALSE(settings.Save()) << kind;
        EXPECT_EQ(Others(folder), std::vector<std::string>{}) << kind;
    }
}

}  // namespace
}  // namespace eng
