#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A* over a grid of walkable cells, in cell coordinates: cell (x, y) covers
// [x, x + 1] x [y, y + 1]. Eight neighbours; a diagonal step needs both
// cells beside it free, so a path never squeezes between two blocked
// corners. Every buffer is sized by Resize, so searches do not allocate.
class GridAStar {
public:
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    int cellCount() const { return width_ * height_; }

    void SetWalkable(int x, int y, bool walkable);
    bool Walkable(int x, int y) const;
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int Index(int x, int y) const { return y * width_ + x; }
    Vec2Int CellOf(int index) const { return {index % width_, index / width_}; }

    // The walkable cell whose centre is nearest to `point`; -1 when none is.
    int NearestWalkable(Vec2 point) const;

    // Cells from `start` to `goal` (both walkable), both included, into
    // `cells` (cleared first). False, with `cells` empty, when there is no way.
    bool FindCells(int start, int goal, std::vector<int>& cells);

    // Whether the segment crosses only walkable cells. Passing exactly
    // through a grid corner needs both cells beside the corner free.
    bool LineWalkable(Vec2 a, Vec2 b) const;

private:
    float Heuristic(int from, int to) const;

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> walkable_;
    // Per-search marks: a cell's cost and parent are valid while its stamp
    // equals the search's, so nothing is cleared between searches.
    std::vector<uint32_t> seen_;
    std::vector<uint32_t> closed_;
    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<std::pair<float, int>> open_;  // heap of (estimate, cell)
    uint32_t search_ = 0;
};

}  // namespace eng
