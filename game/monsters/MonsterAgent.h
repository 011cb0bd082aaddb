#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
class NavAgent;
}  // namespace eng

// The monster's side of its path-finding agent: the few operations the
// framework relies on. Without an agent every query answers as a monster
// standing still at its own position, and requests do nothing.
class MonsterAgent {
public:
    // Looks for the agent (a NavAgent) on the monster's object.
    void Find(eng::GameObject& owner);
    // Whether an object (a template, too) carries an agent.
    static bool FoundOn(const eng::GameObject& owner);
    bool present() const { return bool(agent_); }

    void RequestPath(eng::Vec2 from, eng::Vec2 to);
    void SetFollowing(bool on);
    void SetMaxSpeed(float speed);
    eng::Vec2 desiredVelocity() const;
    eng::Vec2 velocity() const;
    eng::Vec2 position(eng::Vec2 fallback) const;
    bool reachedEndOfPath() const;

private:
    eng::Ref<eng::NavAgent> agent_;
};
