/*
 * Checks how the data folder is chosen: a given override wins, and an empty one falls back to the
 * platform folder with organisation and application names appended. Resolve creates the folder
 * with its parents and probes whether it can be written. The log is shared by the tests, so the
 * fixture clears it before each one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"

namespace eng {
namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    TempFolder temp_;
};

TEST_F(DataFolderTest, OverrideIsCreatedWithParents) {
    // The trailing slash must be dropped, or FileIn would produce a double separator.
    const DataFolder folder = DataFolder::Resolve(temp_.File("a/b/"), "Org", "App");

    EXPECT_EQ(folder.Path(), temp_.File("a/b"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    EXPECT_EQ(folder.FileIn("settings.json"), temp_.File("a/b/settings.json"));
    EXPECT_TRUE(folder.Writable());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "the probe file is removed";
}

TEST_F(DataFolderTest, OverrideThatCannotBeCreatedIsReportedAndNotWritable) {
    temp_.Write("plain", "x");
    const DataFolder folder = DataFolder::Resolve(temp_.File("plain/data"), "Org", "App");

    EXPECT_FALSE(folder.Writable());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(temp_.File("plain")), std::string::npos) << Log::Lines()[0];
}

TEST_F(DataFolderTest, WithoutOverrideUsesThePlatformFolderWithoutTrailingSeparator) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XDG_DATA_HOME", temp_.Path().c_str(), 1);

    const DataFolder folder = DataFolder::Resolve("", "Org", "App");

    // The environment belongs to the whole process, so it is restored before any expectation; a
    // variable that was unset is unset again.
    if (saved) {
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(folder.Path(), temp_.File("Org/App"));
    EXPECT_TRUE(folder.Writable());
}

}  // namespace
}  // namespace eng
