/*
 * Checks that sorting layer names map to their position in an assigned list and back, and that a
 * refused list changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingLayers.h"

namespace eng {
namespace {

TEST(SortingLayers, NamesMapToTheirPlaceInTheList) {
    SortingLayers layers;
    std::string error;
    ASSERT_TRUE(layers.Assign({"Background", "Default", "Front"}, &error)) << error;
    EXPECT_EQ(layers.IndexOf("Background"), 0);
    EXPECT_EQ(layers.IndexOf("Front"), 2);
    EXPECT_EQ(layers.NameOf(1), "Default");
    EXPECT_EQ(layers.NameOf(7), "");

    // Names are matched by case, so "front" does not find "Front". The error then lists the known
    // names to choose from.
    EXPECT_EQ(layers.IndexOf("front", &error), std::nullopt);
    EXPECT_NE(error.find("unknown sorting layer 'front'"), std::string::npos) << error;
    EXPECT_NE(error.find("Background, Default, Front"), std::string::npos) << error;
}

TEST(SortingLayers, RefusesBadListsAndKeepsThePreviousOne) {
    SortingLayers layers;
    std::string error;
    ASSERT_TRUE(layers.Assign({"Default"}, &error));
    EXPECT_FALSE(layers.Assign({}, &error));
    EXPECT_FALSE(layers.Assign({"A", ""}, &error));
    EXPECT_FALSE(layers.Assign({"A", "B", "A"}, &error));
    EXPECT_NE(error.find("'A' is listed twice"), std::string::npos) << error;
    // Three refused lists later (empty, with an empty name, with a duplicate), the first list
    // still stands whole.
    EXPECT_EQ(layers.Names(), std::vector<std::string>{"Default"});
}

}  // namespace
}  // namespace eng
