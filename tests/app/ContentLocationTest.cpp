/*
 * Checks where FindContentDir looks and in what order, using real folders under a temporary root.
 * Each case drops the previous winner, so the next place in line has to be found. The last test
 * covers the fallback when no place holds content.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ContentLocation.h"
#include "engine/storage/TempFolder.h"

namespace {

// The build settings file is what makes a folder count as content, so a folder without it can
// serve as a decoy.
void MakeContent(const TempFolder& root, const std::string& dir) {
    std::filesystem::create_directories(root.File(dir + "/settings"));
    root.Write(dir + "/settings/build.json", "{\"scenes\": [\"scenes/Startup\"]}");
}

}  // namespace

TEST(ContentLocation, BesideTheExecutableThenTheShareFolderThenTheBuildTree) {
    struct Case {
        const char* what;
        std::vector<std::string> present;  // folders under the temp root that hold content
        std::string expected;              // relative to the root
    };
    const Case cases[] = {
        {"a copy beside the executable wins",
         {"game/bin/content", "game/share/rooms/content", "src/content"},
         "game/bin/content"},
        {"an installed copy", {"game/share/rooms/content", "src/content"}, "game/share/rooms/content"},
        {"the build tree last; a content folder without build settings is passed over", {"src/content"}, "src/content"},
    };
    for (const Case& c : cases) {
        // A new root for each case keeps one case's folders from answering the next.
        TempFolder root;
        for (const std::string& dir : c.present)
            MakeContent(root, dir);
        // In the first case this folder already has its settings and still wins; in the other two
        // it is bare and must be skipped.
        std::filesystem::create_directories(root.File("game/bin/content/scenes"));  // no settings: not content
        EXPECT_EQ(FindContentDir(root.File("game/bin"), root.File("src/content")), root.File(c.expected)) << c.what;
    }
}

TEST(ContentLocation, NothingFoundNamesTheBuildTreeSoTheLoaderCanSayWhatIsMissing) {
    TempFolder root;
    // Neither folder was created, so the second path comes back just as it was given.
    EXPECT_EQ(FindContentDir(root.File("bin"), root.File("gone")), root.File("gone"));
    EXPECT_EQ(FindContentDir("", root.File("gone")), root.File("gone")) << "no executable folder known";
}
