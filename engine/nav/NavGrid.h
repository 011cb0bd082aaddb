#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/GridAStar.h"
#include "engine/scene/FieldIO.h"
#include "engine/scene/LayerMask.h"

namespace eng {

// The navigation grid the monsters find their paths on: a rectangle of
// square cells around `center`, each walkable unless a (non-trigger)
// collider of `obstacleLayers` overlaps the middle `nodeSize` part of it.
// The game re-centres it on the room the player is in and scans it again;
// a request before the first scan scans it first.
class NavGrid : public Behaviour {
public:
    Vec2 center;
    Vec2Int cellCount{48, 12};
    float cellSize = 0.5f;
    LayerMask obstacleLayers;
    // Fraction of a cell's side tested for obstacles: below 1, an obstacle
    // that only touches a cell's border leaves that cell free.
    float nodeSize = 0.9f;
    // How far (world units, across and in depth) outside the grid a path
    // end may lie and still be moved onto its nearest cell; farther, there
    // is no path.
    Vec2 offGridReach;

    static constexpr auto fields = std::tuple{
        Field{"center", &NavGrid::center},     Field{"cellCount", &NavGrid::cellCount},
        Field{"cellSize", &NavGrid::cellSize}, Field{"obstacleLayers", &NavGrid::obstacleLayers},
        Field{"nodeSize", &NavGrid::nodeSize}, Field{"offGridReach", &NavGrid::offGridReach},
    };

    static constexpr int kMaxCellsPerSide = 1024;

    // The first enabled grid on an active object, in the order they were enabled.
    static NavGrid* main();
    void OnEnable() override;
    void OnDisable() override;

    // Rebuilds the grid around `center` from the colliders as they are now.
    // Only a change of cell count allocates.
    void Scan();
    int scanCount() const { return scanCount_; }
    Vec2 scannedCenter() const { return scannedCenter_; }

    // A straightened path from `from` to `to` into `path` (cleared first):
    // its first point is `from` and its last `to`, each replaced by the
    // middle of the nearest walkable cell when it lies in an obstacle or
    // just off the grid; between them, the corners the way bends round.
    // False, with `path` empty, when no way joins them or an end lies
    // farther than `offGridReach` outside the grid. Does not allocate once `path`
    // has held a path as long.
    bool FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& path);

    // Whether the cell holding this world point is walkable (false off the grid).
    bool IsWalkable(Vec2 world);
    const GridAStar& cells() const { return search_; }
    Vec2 ToGrid(Vec2 world) const;
    Vec2 ToWorld(Vec2 grid) const;

private:
    static std::vector<NavGrid*>& Live();
    void EnsureScanned();
    // The walkable cell for a path end, and the point the path uses for it.
    int EndCell(Vec2 world, Vec2& gridPoint) const;
    bool WithinReach(Vec2 world) const;
    Vec2 CellCentre(int cell) const;

    GridAStar search_;
    Vec2 origin_;  // world position of the grid's lower-left corner
    float scannedCellSize_ = 0.5f;
    int scanCount_ = 0;
    Vec2 scannedCenter_;
    std::vector<int> cellPath_;
    std::vector<Vec2> corners_;  // the cell path as grid points, start and goal included
};

}  // namespace eng
