/*
 * Checks that a file is replaced completely or not at all. WriteFileAtomically writes a temporary
 * file beside the target and renames it over the target, so a failure before or during the rename
 * must leave the old content readable. The tests compare folder listings as well as content to see
 * whether a temporary was left behind. Errors must name the path concerned and the reason.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempFolder.h"

namespace eng {
namespace {

// Sorted because directory iteration has no fixed order, and the tests compare whole lists or
// index into them.
std::vector<std::string> Names(const TempFolder& temp) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The seam is process-wide; never let one test's crash leak into the next.
struct CrashBeforeRename {
    CrashBeforeRename() { SetCrashBeforeRenameForTesting(true); }
    ~CrashBeforeRename() { SetCrashBeforeRenameForTesting(false); }
};

TEST(AtomicFile, WriteReplacesContentAndLeavesNoTemp) {
    TempFolder temp;
    const std::string path = temp.File("data.bin");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "old", &error)) << error;
    // The explicit length 9 (3 + 1 + 5) keeps the embedded zero byte; a plain literal would end at
    // "new".
    ASSERT_TRUE(WriteFileAtomically(path, std::string("new\0bytes", 9), &error)) << error;

    EXPECT_EQ(ReadWholeFile(path, &error), std::string("new\0bytes", 9));
    EXPECT_EQ(Names(temp), std::vector<std::string>{"data.bin"});
}

TEST(AtomicFile, CrashBeforeRenameKeepsOldFileReadable) {
    TempFolder temp;
    const std::string path = temp.File("data.bin");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "old", &error)) << error;
    {
        // The guard lives only in this block, so the later write in this test can rename again.
        CrashBeforeRename crash;
        EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
    }
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(path, &error), "old");
    const std::vector<std::string> names = Names(temp);
    // The temporary's name starts with the target's name, so the sorted list has data.bin at 0 and
    // the leftover at 1. A simulated crash leaves the temporary in place, unlike a rename that
    // fails.
    ASSERT_EQ(names.size(), 2u);
    ASSERT_TRUE(IsTemporaryFor(names[1], "data.bin")) << names[1];
    EXPECT_EQ(temp.Read(names[1]), "new");

    // The leftover is never reused: the next write takes a fresh name.
    ASSERT_TRUE(WriteFileAtomically(path, "newer", &error)) << error;
    EXPECT_EQ(ReadWholeFile(path, &error), "newer");
    EXPECT_EQ(temp.Read(names[1]), "new");
}

TEST(AtomicFile, FailedRenameRemovesTempAndLeavesTargetAlone) {
    TempFolder temp;
    // A non-empty folder cannot be replaced by a file, even by root.
    const std::string path = temp.File("occupied");
    std::filesystem::create_directory(path);
    temp.Write("occupied/keep", "kept");

    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // Renaming a file onto a folder fails with the system's "Is a directory" text, which the error
    // must carry.
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
    EXPECT_EQ(Names(temp), std::vector<std::string>{"occupied"});
    EXPECT_EQ(temp.Read("occupied/keep"), "kept");
}

TEST(AtomicFile, FailedCreateNamesTempAndReason) {
    TempFolder temp;
    temp.Write("plain", "x");
    // The parent of this path is a regular file, so opening the temporary already fails and no
    // rename is tried.
    const std::string path = temp.File("plain/data.bin");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
    EXPECT_NE(error.find(path + ".tmp"), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

TEST(AtomicFile, ReadSaysWhyThereIsNothing) {
    TempFolder temp;
    struct Case {
        std::string name;
        std::string expected;
    };
    std::filesystem::create_directory(temp.File("folder"));
    // Both cases give nullopt, which keeps "nothing could be read" apart from an empty file; only
    // the error text tells the two apart.
    for (const Case& c : {Case{"missing", "does not exist"}, Case{"folder", "is a folder, not a file"}}) {
        std::string error;
        EXPECT_EQ(ReadWholeFile(temp.File(c.name), &error), std::nullopt) << c.name;
        EXPECT_NE(error.find(temp.File(c.name)), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(AtomicFile, CreateFoldersMakesParentsAndRefusesFiles) {
    TempFolder temp;
    std::string error;
    EXPECT_TRUE(CreateFolders(temp.File("a/b/c"), &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(temp.File("a/b/c")));
    EXPECT_TRUE(CreateFolders(temp.File("a/b/c"), &error)) << "existing folder is fine";

    temp.Write("plain", "x");
    EXPECT_FALSE(CreateFolders(temp.File("plain/sub"), &error));
    // The error has to contain the path of the file in the way, not just say that creation failed.
    EXPECT_NE(error.find(temp.File("plain")), std::string::npos) << error;
}

}  // namespace
}  // namespace eng
