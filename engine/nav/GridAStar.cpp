/*
 * Finds shortest eight-way paths over a grid of walkable flags, and tests whether a straight
 * segment crosses free cells alone. Resize has to come first: it sizes the per-cell arrays and
 * marks each cell walkable, after which SetWalkable edits the flags. Searches share the cost,
 * parent and stamp arrays and tell current entries from old ones by a counter, so one object can
 * run only one search at a time. NearestWalkable and LineWalkable read nothing but the flags and
 * the grid size.
 */
#include "engine/nav/GridAStar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kDiagonal = 1.41421356f;

struct Step {
    int dx, dy;
    float cost;
};
constexpr Step kSteps[8] = {{1, 0, 1},         {-1, 0, 1},         {0, 1, 1},          {0, -1, 1},
                            {1, 1, kDiagonal}, {-1, 1, kDiagonal}, {1, -1, kDiagonal}, {-1, -1, kDiagonal}};

// Min-heap on the estimate; among equal estimates the later-pushed cell
// (the deeper one) comes first, which keeps searches short on open floors.
bool HeapAfter(const std::pair<float, int>& a, const std::pair<float, int>& b) {
    // The standard heap calls keep the greatest element in front, so the comparison is reversed to
    // bring the smallest estimate there.
    return a.first > b.first;
}

}  // namespace

// Forgets all earlier walkable flags. A negative side becomes 0, which leaves a grid where no cell
// is in bounds.
void GridAStar::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    const size_t n = size_t(width_) * size_t(height_);
    walkable_.assign(n, 1);
    seen_.assign(n, 0);
    closed_.assign(n, 0);
    cost_.assign(n, 0);
    parent_.assign(n, -1);
    open_.clear();
    // A search closes a cell at most once and pushes at most its eight neighbours then, plus the
    // start at the beginning, so the heap never outgrows this.
    open_.reserve(n * 8 + 1);
    // Matches the zeroed stamps: FindCells raises the counter before it searches, so 0 means "not
    // touched yet".
    search_ = 0;
}

void GridAStar::SetWalkable(int x, int y, bool walkable) {
    if (InBounds(x, y)) walkable_[size_t(Index(x, y))] = walkable ? 1 : 0;
}

bool GridAStar::Walkable(int x, int y) const {
    return InBounds(x, y) && walkable_[size_t(Index(x, y))] != 0;
}

// Looks at the whole grid and compares squared distances, which order the same as real ones. On a
// tie the lower index wins, because only a strictly smaller distance replaces the best.
int GridAStar::NearestWalkable(Vec2 point) const {
    int best = -1;
    float bestDist = std::numeric_limits<float>::max();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!walkable_[size_t(Index(x, y))]) continue;
            const float dx = float(x) + 0.5f - point.x, dy = float(y) + 0.5f - point.y;
            const float d = dx * dx + dy * dy;
            if (d < bestDist) {
                bestDist = d;
                best = Index(x, y);
            }
        }
    }
    return best;
}

// The cost of the way on an empty grid: diagonal steps for the shorter side, straight ones for the
// rest. For 5 across and 2 up that is 5 + 0.414 * 2 = 5.83, or two diagonals and three straight
// steps. Walls can only make the real way longer, and FindCells needs that to find the shortest
// path.
float GridAStar::Heuristic(int from, int to) const {
    const Vec2Int a = CellOf(from), b = CellOf(to);
    const float dx = float(std::abs(a.x - b.x)), dy = float(std::abs(a.y - b.y));
    return std::max(dx, dy) + (kDiagonal - 1) * std::min(dx, dy);
}

bool GridAStar::FindCells(int start, int goal, std::vector<int>& cells) {
    cells.clear();
    const int n = cellCount();
    if (start < 0 || goal < 0 || start >= n || goal >= n) return false;
    if (!walkable_[size_t(start)] || !walkable_[size_t(goal)]) return false;
    if (++search_ == 0) {  // the stamps wrapped: start them afresh
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        search_ = 1;
    }
    open_.clear();
    seen_[size_t(start)] = search_;
    cost_[size_t(start)] = 0;
    // The -1 marks the start, and ends the walk back along the parents below.
    parent_[size_t(start)] = -1;
    open_.push_back({Heuristic(start, goal), start});
    bool found = false;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), HeapAfter);
        const int cell = open_.back().second;
        open_.pop_back();
        if (closed_[size_t(cell)] == search_) continue;  // a stale entry
        closed_[size_t(cell)] = search_;
        // The search ends when the goal is taken off the heap, not when it is first reached, since
        // a cheaper way to it may still be waiting there.
        if (cell == goal) {
            found = true;
            break;
        }
        const Vec2Int at = CellOf(cell);
        for (const Step& step : kSteps) {
            const int x = at.x + step.dx, y = at.y + step.dy;
            if (!Walkable(x, y)) continue;
            if (step.dx != 0 && step.dy != 0 && (!Walkable(at.x + step.dx, at.y) || !Walkable(at.x, at.y + step.dy)))
                continue;
            const int next = Index(x, y);
            if (closed_[size_t(next)] == search_) continue;
            const float cost = cost_[size_t(cell)] + step.cost;
            // A cheaper way to a cell pushes it a second time instead of changing its old heap
            // entry; the old one is skipped once the cell is closed.
            if (seen_[size_t(next)] == search_ && cost >= cost_[size_t(next)]) continue;
            seen_[size_t(next)] = search_;
            cost_[size_t(next)] = cost;
            parent_[size_t(next)] = cell;
            open_.push_back({cost + Heuristic(next, goal), next});
            std::push_heap(open_.begin(), open_.end(), HeapAfter);
        }
    }
    if (!found) return false;
    // When start and goal are the same cell this yields just that cell.
    for (int cell = goal; cell >= 0; cell = parent_[size_t(cell)])
        cells.push_back(cell);
    std::reverse(cells.begin(), cells.end());
    return true;
}

bool GridAStar::LineWalkable(Vec2 a, Vec2 b) const {
    int x = int(std::floor(a.x)), y = int(std::floor(a.y));
    const int endX = int(std::floor(b.x)), endY = int(std::floor(b.y));
    if (!Walkable(x, y)) return false;
    const float dx = b.x - a.x, dy = b.y - a.y;
    // An axis without movement gets step 0 and infinite distances below, so its grid lines are
    // never the next to be crossed.
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int stepY = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Parameter t along the segment (0..1) at the next vertical and
    // horizontal grid line, and how much t grows per cell.
    const float deltaX = stepX ? 1.0f / std::fabs(dx) : kInf;
    const float deltaY = stepY ? 1.0f / std::fabs(dy) : kInf;
    // From (0.5, 0.5) to (2.5, 1.5) the deltas are 0.5 and 1, and the first crossings lie at t =
    // 0.25 and 0.5. The walk therefore visits (0,0), (1,0), (1,1) and (2,1).
    float nextX = stepX > 0 ? (float(x + 1) - a.x) * deltaX : (stepX < 0 ? (a.x - float(x)) * deltaX : kInf);
    float nextY = stepY > 0 ? (float(y + 1) - a.y) * deltaY : (stepY < 0 ? (a.y - float(y)) * deltaY : kInf);
    constexpr float kCornerEps = 1e-5f;
    // Each move crosses one grid line, so the walk ends after at most this many.
    int guard = std::abs(endX - x) + std::abs(endY - y) + 2;
    while ((x != endX || y != endY) && guard-- > 0) {
        // Both lines are met at practically the same t, so the segment passes through a corner and
        // moves diagonally, under the same rule as a diagonal step in FindCells.
        if (std::fabs(nextX - nextY) <= kCornerEps) {
            if (!Walkable(x + stepX, y) || !Walkable(x, y + stepY)) return false;
            x += stepX;
            y += stepY;
            nextX += deltaX;
            nextY += deltaY;
        } else if (nextX < nextY) {
            x += stepX;
            nextX += deltaX;
        } else {
            y += stepY;
            nextY += deltaY;
        }
        if (!Walkable(x, y)) return false;
    }
    return Walkable(endX, endY);
}

}  // namespace eng
