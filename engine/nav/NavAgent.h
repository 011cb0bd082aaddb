#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavGrid.h"
#include "engine/scene/FieldIO.h"
#include "engine/scene/Ref.h"

namespace eng {

// Moves its object along paths found on a navigation grid (its own `grid`,
// or the main one), at up to `maxSpeed` world units per second, in Update.
// A request replaces the path at once; following can be switched off
// without losing the path. Buffers are kept, so requests and frames do not
// allocate once a path as long has been held.
class NavAgent : public Behaviour {
public:
    float maxSpeed = 2;
    bool canMove = true;
    // Within this distance of the last point the path counts as done.
    float endReachedDistance = 0.05f;
    Ref<NavGrid> grid;

    static constexpr auto fields = std::tuple{
        Field{"maxSpeed", &NavAgent::maxSpeed},
        Field{"canMove", &NavAgent::canMove},
        Field{"endReachedDistance", &NavAgent::endReachedDistance},
        Field{"grid", &NavAgent::grid},
    };

    // Plans from `from` to `to` and makes that the path to follow. When no
    // way joins them the agent is left with no path (and so at its end).
    // Without any grid the path is the straight line, reported once.
    bool RequestPath(Vec2 from, Vec2 to);
    void SetFollowing(bool on) { canMove = on; }
    bool following() const { return canMove; }
    void SetMaxSpeed(float speed) { maxSpeed = speed; }

    // Where the agent wants to go this frame at `maxSpeed`: zero when it
    // does not follow, has no path or has reached its end.
    Vec2 desiredVelocity() const;
    // How it actually moved in its last update.
    Vec2 velocity() const { return velocity_; }
    Vec2 position() const;
    bool reachedEndOfPath() const { return reachedEnd_; }
    bool hasPath() const { return !path_.empty(); }
    const std::vector<Vec2>& path() const { return path_; }
    float remainingDistance() const;

    void Update() override;

private:
    NavGrid* ActiveGrid() const;
    void RefreshReached();

    std::vector<Vec2> path_;
    size_t next_ = 0;  // the path point being walked to
    Vec2 velocity_;
    bool reachedEnd_ = true;
    bool reportedNoGrid_ = false;
};

}  // namespace eng
