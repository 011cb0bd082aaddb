/*
 * Turns colliders into a grid of free and blocked cells and plans straightened world-space paths
 * over it. Scan stores the origin and cell size it used, and later conversions rely on those, so a
 * change to the centre, cell count or cell size takes effect only at the next Scan. FindPath turns
 * both ends into cells, lets GridAStar join them, then drops the points a straight walk can skip.
 * It works in buffers kept by the grid, so calls on one grid must not overlap.
 */
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace eng {

// A static inside the function is built on first use, so the list exists whenever a grid first
// asks for it.
std::vector<NavGrid*>& NavGrid::Live() {
    static std::vector<NavGrid*> live;
    return live;
}

// With no enabled grid in the list it asks the current Runtime, and gives null when there is none.
NavGrid* NavGrid::main() {
    if (!Live().empty()) return Live().front();
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->FindObjectOfType<NavGrid>() : nullptr;
}

void NavGrid::OnEnable() {
    Live().push_back(this);
}

void NavGrid::OnDisable() {
    // Keeps the order of the others, so when the first grid leaves, the next enabled one becomes
    // main.
    std::erase(Live(), this);
}

// Unusable settings are replaced for this scan only and the fields stay as they are, so the
// warning returns with each scan until they are corrected. An out-of-range nodeSize is replaced
// without a warning.
void NavGrid::Scan() {
    Vec2Int count = cellCount;
    count.x = std::clamp(count.x, 1, kMaxCellsPerSide);
    count.y = std::clamp(count.y, 1, kMaxCellsPerSide);
    float size = cellSize;
    if (!std::isfinite(size) || size <= 0) size = 0.5f;
    const float fraction = std::isfinite(nodeSize) ? std::clamp(nodeSize, 0.01f, 1.0f) : 0.9f;
    if (count != cellCount || size != cellSize)
        Log::Warn("NavGrid '" + gameObject().name + "': cellCount or cellSize out of range, scanned with " +
                  std::to_string(count.x) + "x" + std::to_string(count.y) + " cells of " + std::to_string(size));

    // Flags from the last scan may stay when the size is the same, since the loop below sets each
    // cell again.
    if (count.x != search_.width() || count.y != search_.height()) {
        search_.Resize(count.x, count.y);
        cellPath_.reserve(size_t(search_.cellCount()));
        corners_.reserve(size_t(search_.cellCount()) + 2);
    }
    scannedCenter_ = center;
    scannedCellSize_ = size;
    // Half the extent back from the centre: 48 cells of 0.5 span 24, so the left edge lies 12 to
    // the left. This and the cell size must be set before the loop, because ToWorld reads both.
    origin_ = {center.x - float(count.x) * size * 0.5f, center.y - float(count.y) * size * 0.5f};
    const Vec2 probe{size * fraction, size * fraction};
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 middle = ToWorld({float(x) + 0.5f, float(y) + 0.5f});
            search_.SetWalkable(x, y, Physics::OverlapBox(middle, probe, 0, obstacleLayers) == nullptr);
        }
    }
    ++scanCount_;
}

void NavGrid::EnsureScanned() {
    if (scanCount_ == 0) Scan();
}

Vec2 NavGrid::ToGrid(Vec2 world) const {
    return (world - origin_) / scannedCellSize_;
}

Vec2 NavGrid::ToWorld(Vec2 grid) const {
    return origin_ + grid * scannedCellSize_;
}

Vec2 NavGrid::CellCentre(int cell) const {
    const Vec2Int at = search_.CellOf(cell);
    return {float(at.x) + 0.5f, float(at.y) + 0.5f};
}

bool NavGrid::IsWalkable(Vec2 world) {
    EnsureScanned();
    const Vec2 g = ToGrid(world);
    return search_.Walkable(int(std::floor(g.x)), int(std::floor(g.y)));
}

int NavGrid::EndCell(Vec2 world, Vec2& gridPoint) const {
    gridPoint = ToGrid(world);
    if (!std::isfinite(gridPoint.x) || !std::isfinite(gridPoint.y)) gridPoint = {0, 0};
    // Clamping to at most one cell outside keeps the conversion to int in range. Both -1 and the
    // width itself are off the grid, so such a point goes on to the nearest walkable cell.
    const int x = int(std::floor(std::clamp(gridPoint.x, -1.0f, float(search_.width()))));
    const int y = int(std::floor(std::clamp(gridPoint.y, -1.0f, float(search_.height()))));
    if (search_.Walkable(x, y)) return search_.Index(x, y);
    const int nearest = search_.NearestWalkable(gridPoint);
    if (nearest >= 0) gridPoint = CellCentre(nearest);
    return nearest;
}

// Beyond its rectangle the grid knows no walls: moved onto the nearest edge
// cell, a far end would make a path through whatever lies between.
bool NavGrid::WithinReach(Vec2 world) const {
    // Measured in cells: a reach of 1 world unit with cells of 0.5 allows 2 cells beyond the edge.
    // A negative or non-finite reach counts as 0, and a NaN point fails the comparisons and is
    // refused.
    const Vec2 g = ToGrid(world);
    const Vec2 reach = offGridReach / scannedCellSize_;
    const float rx = std::isfinite(reach.x) ? std::fmax(reach.x, 0.0f) : 0.0f;
    const float ry = std::isfinite(reach.y) ? std::fmax(reach.y, 0.0f) : 0.0f;
    return g.x >= -rx && g.y >= -ry && g.x <= float(search_.width()) + rx && g.y <= float(search_.height()) + ry;
}

bool NavGrid::FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& path) {
    path.clear();
    // Has to come before the reach test, which depends on the scanned size and origin.
    EnsureScanned();
    if (!WithinReach(from) || !WithinReach(to)) return false;
    Vec2 start, goal;
    const int startCell = EndCell(from, start);
    const int goalCell = EndCell(to, goal);
    if (startCell < 0 || goalCell < 0) return false;
    if (!search_.FindCells(startCell, goalCell, cellPath_)) return false;

    // start, the middle of every cell on the way, goal: neighbours in this
    // list always see each other, so the pulled string below never has to
    // take a step it cannot.
    corners_.clear();
    corners_.push_back(start);
    for (int cell : cellPath_)
        corners_.push_back(CellCentre(cell));
    corners_.push_back(goal);

    // From each corner kept, go as far along the list as stays in sight.
    const size_t last = corners_.size() - 1;
    path.push_back(ToWorld(start));
    size_t anchor = 0;
    while (anchor < last) {
        // The next entry is taken without a sight test, so each round moves on by at least one and
        // the loop ends. Looking ahead stops at the first entry out of sight, even if a later one
        // could be seen again.
        size_t next = anchor + 1;
        while (next < last && search_.LineWalkable(corners_[anchor], corners_[next + 1]))
            ++next;
        path.push_back(ToWorld(corners_[next]));
        anchor = next;
    }
    // The start and goal exactly as asked for, when they were used as they stand.
    if (start == ToGrid(from)) path.front() = from;
    // The exact comparison works because EndCell either keeps ToGrid's result or replaces it with
    // a cell centre. Copying the requested point avoids the rounding of going to grid units and
    // back.
    if (goal == ToGrid(to)) path.back() = to;
    return true;
}

}  // namespace eng
