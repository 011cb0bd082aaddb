#include "engine/physics/TriggerRelay.h"

#include "engine/scene/GameObject.h"

namespace eng {

template <class Fn>
void TriggerRelay::ForEachParentBehaviour(Component::EngineCall call, Fn&& fn) {
    GameObject* parent = gameObject().parent();
    if (!parent) return;
    // By reference to each: a callback may destroy or disable what follows.
    std::vector<Ref<Behaviour>> nested;
    std::vector<Ref<Behaviour>>& behaviours = relaying_ ? nested : scratch_;
    const bool outermost = !relaying_;
    relaying_ = true;
    behaviours.clear();
    // Only behaviours carry call bits; one that leaves the call to Behaviour would do nothing.
    for (const auto& c : parent->components()) {
        if (c->engineCalls() & call) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
    }
    for (const auto& b : behaviours) {
        if (b && b->isActiveAndEnabled()) fn(*b);
    }
    behaviours.clear();
    if (outermost) relaying_ = false;
}

void TriggerRelay::OnTriggerEnter(Collider& other) {
    ForEachParentBehaviour(kTriggerEnter, [&](Behaviour& b) { b.OnTriggerEnter(other); });
}
void TriggerRelay::OnTriggerStay(Collider& other) {
    ForEachParentBehaviour(kTriggerStay, [&](Behaviour& b) { b.OnTriggerStay(other); });
}
void TriggerRelay::OnTriggerExit(Collider& other) {
    ForEachParentBehaviour(kTriggerExit, [&](Behaviour& b) { b.OnTriggerExit(other); });
}

}  // namespace eng
