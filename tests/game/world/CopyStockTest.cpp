/*
 * Checks a stock that clones template objects ahead of need. Want sets how many copies of a
 * template should stand ready, BuildOne makes one copy a call until nothing is outstanding, and
 * Take hands out a ready copy or clones one if there is none.
 */
#include <gtest/gtest.h>

#include "game/world/CopyStock.h"

namespace {

using eng::GameObject;

// A template with one child, like a room with its furniture.
std::unique_ptr<GameObject> MakeTemplate(const std::string& name) {
    auto root = std::make_unique<GameObject>(name);
    // The child lets ExpectDeepCopyOf tell a deep copy from one that shares its children.
    root->AdoptChild(std::make_unique<GameObject>(name + "_chair"));
    return root;
}

class CopyStockTest : public ::testing::Test {
protected:
    std::unique_ptr<GameObject> hall = MakeTemplate("hall");
    std::unique_ptr<GameObject> study = MakeTemplate("study");
    CopyStock stock;

    int BuildAll() {
        int built = 0;
        // The result is the number of copies still outstanding at the call, and 0 when every want
        // is met.
        while (stock.BuildOne())
            ++built;
        return built;
    }
};

void ExpectDeepCopyOf(const GameObject& copy, const GameObject& source) {
    EXPECT_NE(&copy, &source);
    EXPECT_TRUE(copy.isTemplate()) << "a copy stays detached until it is adopted";
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.name, source.name);
    // An ASSERT, because the lines below index the first child.
    ASSERT_EQ(copy.children().size(), 1u);
    EXPECT_NE(copy.children()[0].get(), source.children()[0].get());
    EXPECT_EQ(copy.children()[0]->name, source.children()[0]->name);
}

}  // namespace

TEST_F(CopyStockTest, BuildsWhatIsWantedEarliestAskedFirstThenStops) {
    stock.Want(*hall, 2);
    stock.Want(*study, 1);
    ASSERT_TRUE(stock.BuildOne());
    EXPECT_EQ(stock.ReadyCount(*hall), 1u);
    EXPECT_EQ(stock.ReadyCount(*study), 0u) << "the study was asked for after the hall";
    EXPECT_EQ(BuildAll(), 2);
    EXPECT_EQ(stock.ReadyCount(*hall), 2u);
    EXPECT_EQ(stock.ReadyCount(*study), 1u);
    EXPECT_FALSE(stock.BuildOne());
}

TEST_F(CopyStockTest, TakeHandsOutTheCopiesBuiltAheadAndDoesNotRebuildThem) {
    stock.Want(*hall, 2);
    ASSERT_EQ(BuildAll(), 2);
    std::unique_ptr<GameObject> first = stock.Take(*hall);
    ASSERT_TRUE(first);
    ExpectDeepCopyOf(*first, *hall);
    EXPECT_EQ(stock.ReadyCount(*hall), 1u);
    EXPECT_FALSE(stock.BuildOne()) << "a copy taken is not wanted any more";

    std::unique_ptr<GameObject> second = stock.Take(*hall);
    // Two copies were built and both are gone by now, so this one comes from a fresh clone.
    std::unique_ptr<GameObject> beyond = stock.Take(*hall);
    ASSERT_TRUE(second && beyond) << "past what was built, a copy is cloned on the spot";
    ExpectDeepCopyOf(*beyond, *hall);
    EXPECT_NE(second.get(), first.get());
    EXPECT_NE(beyond.get(), second.get());
    EXPECT_FALSE(stock.BuildOne());
}

TEST_F(CopyStockTest, CopiesLeftOverServeTheNextWant) {
    stock.Want(*hall, 3);
    ASSERT_EQ(BuildAll(), 3);
    stock.Take(*hall);
    // Want sets a target and doesn't add to what is there: with two of the three copies left, only
    // one more is built.
    stock.Want(*hall, 3);  // a new run wants them all again
    EXPECT_EQ(BuildAll(), 1);
    EXPECT_EQ(stock.ReadyCount(*hall), 3u);
}

TEST_F(CopyStockTest, ATemplateNeverWantedIsClonedWhenTaken) {
    EXPECT_FALSE(stock.BuildOne());
    std::unique_ptr<GameObject> copy = stock.Take(*study);
    ASSERT_TRUE(copy);
    ExpectDeepCopyOf(*copy, *study);
    // The clone goes straight to the caller and leaves nothing behind in the stock.
    EXPECT_EQ(stock.ReadyCount(*study), 0u);
}
