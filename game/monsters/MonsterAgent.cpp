/*
 * Passes path requests, speed limits and queries on to the navigation agent found on the monster's
 * object. Find has to run first; the reference it stores is tested again on each call, so the
 * class also works for a monster that has no agent.
 */
#include "game/monsters/MonsterAgent.h"

#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"

// The navigation agent is an ordinary component of the monster's object; the
// kinds that walk bring it.
void MonsterAgent::Find(eng::GameObject& owner) {
    agent_ = owner.GetComponent<eng::NavAgent>();
}

bool MonsterAgent::FoundOn(const eng::GameObject& owner) {
    return owner.GetComponent<eng::NavAgent>() != nullptr;
}

void MonsterAgent::RequestPath(eng::Vec2 from, eng::Vec2 to) {
    if (eng::NavAgent* agent = agent_.get()) agent->RequestPath(from, to);
}

void MonsterAgent::SetFollowing(bool on) {
    if (eng::NavAgent* agent = agent_.get()) agent->SetFollowing(on);
}

void MonsterAgent::SetMaxSpeed(float speed) {
    if (eng::NavAgent* agent = agent_.get()) agent->SetMaxSpeed(speed);
}

eng::Vec2 MonsterAgent::desiredVelocity() const {
    const eng::NavAgent* agent = agent_.get();
    return agent ? agent->desiredVelocity() : eng::Vec2{};
}

eng::Vec2 MonsterAgent::velocity() const {
    const eng::NavAgent* agent = agent_.get();
    return agent ? agent->velocity() : eng::Vec2{};
}

eng::Vec2 MonsterAgent::position(eng::Vec2 fallback) const {
    const eng::NavAgent* agent = agent_.get();
    return agent ? agent->position() : fallback;
}

bool MonsterAgent::reachedEndOfPath() const {
    const eng::NavAgent* agent = agent_.get();
    // True without an agent, so a caller waiting for the end of the path goes on at once; false
    // would look like a walk that never finishes.
    return agent ? agent->reachedEndOfPath() : true;
}
