/*
 * Checks path finding on grids built from text maps, where # is a wall, each cell is one unit wide
 * and the bottom row spans y 0 to 1. FindPath returns whether there is a way and fills a list of
 * points from start to goal, keeping only the bends between them. Tests compare those points or
 * check that no segment crosses a wall. A grid knows obstacles only as of its last Scan, and
 * offGridReach sets how far outside it a start or goal may lie.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NavTestScene.h"

using eng::Vec2;

namespace {

class NavGridPaths : public NavTestScene {};

std::string Describe(const std::vector<Vec2>& path) {
    std::string text;
    for (Vec2 p : path)
        text += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return text;
}

void ExpectPath(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected, const char* name) {
    // The size check keeps the loop within both lists. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << name << ": " << Describe(actual);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f) << name << " point " << i << ": " << Describe(actual);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << name << " point " << i << ": " << Describe(actual);
    }
}

}  // namespace

TEST_F(NavGridPaths, SmallMapsGiveTheirStraightenedPaths) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        std::vector<Vec2> expected;  // S and G stand for the map's start and goal
    };
    // Markers that no map uses as a real point. The loop below swaps them for the map's own start
    // and goal and shifts the other points by the map's origin.
    const Vec2 S{-100, -100}, G{100, 100};
    // Only points where the way turns are listed. In the last case the gap cell (4.5, 1.5) is
    // absent because it lies on the straight piece from (4.5, 2.5) to (4.5, 0.5).
    const std::vector<Case> cases = {
        {"open floor, straight across", {".....", "S...G", "....."}, {S, G}},
        {"open floor, a slant needs no corner", {"....G", ".....", "S...."}, {S, G}},
        {"over the end of a wall", {".......", "S.#...G", "..#....", "..#...."}, {S, {2.5f, 3.5f}, G}},
        {"under the end of a wall", {"..#....", "..#....", "S.#...G", "......."}, {S, {2.5f, 0.5f}, G}},
        {"through a gap in a wall", {"...#...", "...#...", "S.....G", "...#...", "...#..."}, {S, G}},
        {"down through a gap the straight line misses",
         {"S......", "####.##", "......G"},
         {S, {4.5f, 2.5f}, {4.5f, 0.5f}, G}},
    };
    // Side by side, each on its own grid.
    std::vector<Map> maps;
    // The maps are at most 7 wide, so a spacing of 20 keeps each one's walls off the other grids.
    for (size_t i = 0; i < cases.size(); ++i)
        maps.push_back(Build(cases[i].map, {20.0f * float(i), 0}));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Map& map = maps[i];
        std::vector<Vec2> expected = c.expected;
        for (Vec2& p : expected)
            p = p == S ? map.start : (p == G ? map.goal : map.origin + p);
        std::vector<Vec2> path;
        ASSERT_TRUE(map.grid->FindPath(map.start, map.goal, path)) << c.name;
        ExpectPath(path, expected, c.name);
        EXPECT_FALSE(CrossesAWall(path)) << c.name << ": " << Describe(path);
    }
}

TEST_F(NavGridPaths, NeverPassesAWallNorSqueezesBetweenTwoCorners) {
    // The wall's only openings are diagonal: two blocked cells meeting at a
    // corner, which a step may not cut.
    const Map sealed = Build({"S.#...", "..#...", "...#..", "...#.G"});
    // The list starts with a point in it, to show that a failed search empties it.
    std::vector<Vec2> path{{1, 1}};
    EXPECT_FALSE(sealed.grid->FindPath(sealed.start, sealed.goal, path));
    EXPECT_TRUE(path.empty());

    // The same wall with one cell open: the way goes through that cell.
    const Map open = Build({"S.#...", "......", "...#..", "...#.G"}, {20, 0});
    ASSERT_TRUE(open.grid->FindPath(open.start, open.goal, path));
    EXPECT_FALSE(CrossesAWall(path)) << Describe(path);
    bool throughTheOpening = false;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 a = path[i - 1] - open.origin, b = path[i] - open.origin;
        // The segment crossing x = 2.5 does so in the open row (y in [2, 3]).
        if ((a.x - 2.5f) * (b.x - 2.5f) <= 0 && a.x != b.x) {
            // The height at which the segment meets x = 2.5, by linear interpolation. The check
            // for a.x != b.x keeps the divisor from being zero.
            const float y = a.y + (b.y - a.y) * (2.5f - a.x) / (b.x - a.x);
            throughTheOpening = y >= 2 && y <= 3;
        }
    }
    EXPECT_TRUE(throughTheOpening) << Describe(path);
}

TEST_F(NavGridPaths, AStartOrGoalInsideAnObstacleMovesToTheNearestFreeCell) {
    const Map map = Build({".......", "..###..", "..###..", "......."});
    struct Case {
        const char* name;
        Vec2 from, to;
        Vec2 first, last;  // what the path starts and ends at
    };
    // An end in a blocked cell moves to the centre of a free one. From the goal (3.3, 2.2) the
    // centre (3.5, 3.5) above is about 1.3 away and (3.5, 0.5) below about 1.7, so the path ends
    // above the block.
    const std::vector<Case> cases = {
        {"goal inside the block", {0.5f, 0.5f}, {3.3f, 2.2f}, {0.5f, 0.5f}, {3.5f, 3.5f}},
        {"start inside the block", {2.4f, 1.6f}, {6.5f, 0.5f}, {1.5f, 1.5f}, {6.5f, 0.5f}},
        {"both inside", {4.4f, 1.4f}, {2.6f, 2.6f}, {4.5f, 0.5f}, {2.5f, 3.5f}},
        {"goal just off the grid", {0.5f, 0.5f}, {7.6f, 0.7f}, {0.5f, 0.5f}, {6.5f, 0.5f}},
        {"start just below it", {3.2f, -0.8f}, {6.5f, 0.5f}, {3.5f, 0.5f}, {6.5f, 0.5f}},
    };
    // The last two cases lie 0.6 past the side and 0.8 below the grid. With the default reach of
    // zero they would get no path.
    map.grid->offGridReach = {1, 1};
    for (const Case& c : cases) {
        std::vector<Vec2> path;
        ASSERT_TRUE(map.grid->FindPath(c.from, c.to, path)) << c.name;
        EXPECT_NEAR(path.front().x, c.first.x, 1e-4f) << c.name << ": " << Describe(path);
        EXPECT_NEAR(path.front().y, c.first.y, 1e-4f) << c.name << ": " << Describe(path);
        EXPECT_NEAR(path.back().x, c.last.x, 1e-4f) << c.name << ": " << Describe(path);
        EXPECT_NEAR(path.back().y, c.last.y, 1e-4f) << c.name << ": " << Describe(path);
        EXPECT_FALSE(CrossesAWall(path)) << c.name << ": " << Describe(path);
    }
}

TEST_F(NavGridPaths, AnUnreachableGoalGivesNoPathAndTheGridStaysUsable) {
    const Map map = Build({"S.....", "...###", "...#G#", "...###"});
    std::vector<Vec2> path;
    EXPECT_FALSE(map.grid->FindPath(map.start, map.goal, path)) << Describe(path);
    EXPECT_TRUE(path.empty());
    // The same grid and list are used again, so nothing left over from the failed search may
    // disturb this one.
    ASSERT_TRUE(map.grid->FindPath(map.start, {2.5f, 0.5f}, path)) << "the next request is answered";
    // Start and goal alone: the three left columns are open, so the line needs no bend.
    EXPECT_EQ(path.size(), 2u);

    const Map walled = Build({"###", "###"}, {20, 0});
    EXPECT_FALSE(walled.grid->FindPath({20.5f, 0.5f}, {22.5f, 1.5f}, path)) << "no free cell at all";
}

TEST_F(NavGridPaths, RescanningFollowsMovedObstaclesAndANewCentre) {
    const Map map = Build({".......", "S.....G", "......."});
    // Parked far from the grid at first, so the floor is open for the first search.
    eng::BoxCollider& crate = Box("Crate", {30, 30}, {1, 3});
    std::vector<Vec2> path;
    ASSERT_TRUE(map.grid->FindPath(map.start, map.goal, path));
    EXPECT_EQ(path.size(), 2u);

    // Centred here, the 1 by 3 crate covers x 3 to 4 and y 0 to 3, which is the map's whole depth.
    crate.gameObject().transform().localPosition = {3.5f, 1.5f, 0};
    ASSERT_TRUE(map.grid->FindPath(map.start, map.goal, path));
    EXPECT_EQ(path.size(), 2u) << "the grid keeps its last scan until asked";
    map.grid->Scan();
    EXPECT_FALSE(map.grid->FindPath(map.start, map.goal, path)) << "the crate now fills the room's depth";

    // The grid keeps its size of 7 by 3 and now lies around x = 100, leaving the old start far
    // outside.
    map.grid->center = {100, 1.5f};
    map.grid->Scan();
    EXPECT_TRUE(map.grid->IsWalkable({100, 1.5f}));
    EXPECT_FALSE(map.grid->IsWalkable(map.start)) << "off the moved grid";
    EXPECT_EQ(map.grid->scannedCenter(), (Vec2{100, 1.5f}));
}

// Two rooms side by side whose walls the physics does not hold: the grid
// over the left one is all its agents know, so an end in the right room
// must not come onto its nearest edge cell and make a way through the wall.
TEST_F(NavGridPaths, AnEndFartherOffTheGridThanItsReachGivesNoPath) {
    const Map left = Build({"........", "S......G", "........"});
    // The reach is set per axis: half a unit past the sides, two units past the front and back.
    left.grid->offGridReach = {0.5f, 2};
    // The grid ends at x = 8, so this point is 4 units past its side.
    const Vec2 inNextRoom{left.origin.x + 12, 1.5f};
    struct Case {
        const char* name;
        Vec2 from, to;
        bool found;
    };
    // Distances count from the grid's edges, x 0 to 8 and y 0 to 3: x 8.4 is 0.4 out and accepted,
    // 8.6 is 0.6 out and refused, and y 4.9 is 1.9 out and accepted. Comparisons with a NaN are
    // false, so a plain "too far" test would let it pass; it has to be refused as well.
    const std::vector<Case> cases = {
        {"goal in the next room", left.start, inNextRoom, false},
        {"start in the next room", inNextRoom, left.goal, false},
        {"both in the next room", inNextRoom, inNextRoom + Vec2{2, 0}, false},
        {"goal 0.6 across the side", left.start, {8.6f, 1.5f}, false},
        {"goal 0.4 across the side", left.start, {8.4f, 1.5f}, true},
        {"goal 1.9 above the back", left.start, {4.5f, 4.9f}, true},
        {"goal 2.1 below the front", left.start, {4.5f, -2.1f}, false},
        {"a start that is no number", {std::nanf(""), 1.5f}, left.goal, false},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> path{{1, 1}};
        EXPECT_EQ(left.grid->FindPath(c.from, c.to, path), c.found) << c.name << ": " << Describe(path);
        EXPECT_EQ(path.empty(), !c.found) << c.name;
        // An accepted end outside the grid is brought onto it, so each point of the path must lie
        // within the 8 by 3 cells.
        for (Vec2 p : path)
            EXPECT_TRUE(p.x >= 0 && p.x <= 8 && p.y >= 0 && p.y <= 3) << c.name << ": " << Describe(path);
    }

    left.grid->offGridReach = {};
    std::vector<Vec2> path;
    EXPECT_FALSE(left.grid->FindPath(left.start, {8.1f, 1.5f}, path)) << "no reach by default";
    // The edge at x = 8 counts as on the grid although the last cell's centre is at 7.5, while 8.1
    // already needs a reach.
    EXPECT_TRUE(left.grid->FindPath(left.start, {8, 1.5f}, path)) << "its very edge is on it";
}
