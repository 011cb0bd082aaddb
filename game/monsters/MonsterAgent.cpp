#include "game/monsters/MonsterAgent.h"

// The navigation agent is an ordinary component of the monster's object; the
// kinds that walk bring it. Until one is found these stay inert.
void MonsterAgent::Find(eng::GameObject&) {
    present_ = false;
}

bool MonsterAgent::FoundOn(const eng::GameObject&) {
    return false;
}

void MonsterAgent::RequestPath(eng::Vec2, eng::Vec2) {}

void MonsterAgent::SetFollowing(bool) {}

void MonsterAgent::SetMaxSpeed(float) {}

eng::Vec2 MonsterAgent::desiredVelocity() const {
    return {};
}

eng::Vec2 MonsterAgent::velocity() const {
    return {};
}

eng::Vec2 MonsterAgent::position(eng::Vec2 fallback) const {
    return fallback;
}

bool MonsterAgent::reachedEndOfPath() const {
    return true;
}
