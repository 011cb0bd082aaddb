/*
 * Runs the content check over the world fixture and expects a line for each incomplete prefab,
 * with its path, object and complaint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ContentCheck.h"

namespace {

// A match anywhere in a line is enough, so the wording after the expected text may change freely.
bool Reports(const ContentCheckResult& result, const std::string& text) {
    return std::any_of(result.problems.begin(), result.problems.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

TEST(ContentCheck, NamesTheFileAndObjectOfPiecesMissingWhatTheyNeed) {
    const ContentCheckResult result = CheckContent(std::string(GAME_TEST_FIXTURES) + "/world");
    EXPECT_TRUE(Reports(result, "prefab prefabs/incomplete/cabinet: Cabinet: HideCabinet: no front point"));
    EXPECT_TRUE(Reports(result, "prefab prefabs/incomplete/lamp: Lamp/Bulb: LightBulb: no light"));
    EXPECT_TRUE(Reports(result, "prefab prefabs/incomplete/door: Door: Door: no way through"));
    // The three prefabs above and the two rooms with broken puzzles make five.
    EXPECT_EQ(result.failedFiles, 5)
        << "the rest of the fixture is whole (the two rooms with broken puzzles are checked beside the puzzles)";
}
