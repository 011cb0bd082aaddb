/*
 * Walks an object along a list of points at a limited speed. RequestPath fills the list and picks
 * the point to aim for; Update then spends each frame's distance along the points and moves that
 * index on. The arrival flag is refreshed by a request and by an update that moves, so it does not
 * follow changes made to the position or end distance in between.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

NavGrid* NavAgent::ActiveGrid() const {
    if (NavGrid* own = grid.get()) return own;
    return NavGrid::main();
}

Vec2 NavAgent::position() const {
    return gameObject().transform().position().xy();
}

bool NavAgent::RequestPath(Vec2 from, Vec2 to) {
    bool found = false;
    if (NavGrid* navGrid = ActiveGrid()) {
        // A failed search leaves path_ empty, so the old path is dropped and the agent stops.
        found = navGrid->FindPath(from, to, path_);
    } else {
        if (!reportedNoGrid_) {
            Log::Warn("NavAgent '" + gameObject().name + "': no navigation grid, walking straight lines");
            reportedNoGrid_ = true;
        }
        path_.clear();
        path_.push_back(from);
        path_.push_back(to);
        found = true;
    }
    // Point 0 is where the path begins, so the agent heads for point 1. With fewer than two points
    // the index lies past the end, which means nothing to walk.
    next_ = path_.size() > 1 ? 1 : path_.size();
    RefreshReached();
    return found;
}

// Straight to the next point, then along the rest: at (0,0) with (3,0) and (3,4) left it is 3 + 4
// = 7.
float NavAgent::remainingDistance() const {
    if (next_ >= path_.size()) return 0;
    Vec2 at = position();
    float total = 0;
    for (size_t i = next_; i < path_.size(); ++i) {
        total += (path_[i] - at).Length();
        at = path_[i];
    }
    return total;
}

void NavAgent::RefreshReached() {
    reachedEnd_ = path_.empty() || next_ >= path_.size() || remainingDistance() <= endReachedDistance;
}

Vec2 NavAgent::desiredVelocity() const {
    if (!canMove || reachedEnd_ || next_ >= path_.size()) return {};
    const Vec2 to = path_[next_] - position();
    const float length = to.Length();
    if (length <= 0) return {};
    // fmax turns a negative or NaN speed into zero.
    return to * (std::fmax(maxSpeed, 0.0f) / length);
}

void NavAgent::Update() {
    const float dt = Time::Current().deltaTime();
    velocity_ = {};
    // Within the end distance it counts as arrived, but still steps onto the end.
    if (!canMove || next_ >= path_.size() || dt <= 0) return;
    Transform& transform = gameObject().transform();
    const Vec3 start = transform.position();
    Vec2 at = start.xy();
    // The distance this frame may cover. At speed 2 and dt 0.5 it is 1, so a point 0.4 away is
    // passed and 0.6 goes towards the one after it.
    float budget = std::isfinite(maxSpeed) ? std::fmax(maxSpeed, 0.0f) * dt : 0.0f;
    // Walk the budget along the path, passing as many points as it covers.
    while (budget > 0 && next_ < path_.size()) {
        const Vec2 to = path_[next_] - at;
        const float length = to.Length();
        if (length <= budget) {
            at = path_[next_];
            budget -= length;
            ++next_;
        } else {
            at += to * (budget / length);
            budget = 0;
        }
    }
    transform.SetPosition({at.x, at.y, start.z});
    // Taken from the straight displacement, so it falls below maxSpeed in a frame that rounds a
    // corner or reaches the end.
    velocity_ = (at - start.xy()) / dt;
    RefreshReached();
}

}  // namespace eng
