#include "engine/physics/TriggerRelay.h"

#include "engine/scene/GameObject.h"

namespace eng {

template <class Fn>
void TriggerRelay::ForEachParentBehaviour(Fn&& fn) {
    GameObject* parent = gameObject().parent();
    if (!parent) return;
    // By reference to each: a callback may destroy or disable what follows.
    std::vector<Ref<Behaviour>> nested;
    std::vector<Ref<Behaviour>>& behaviours = relaying_ ? nested : scratch_;
    const bool outermost = !relaying_;
    relaying_ = true;
    behaviours.clear();
    for (const auto& c : parent->components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    }
    for (const auto& b : behaviours) {
        if (b && b->isActiveAndEnabled()) fn(*b);
    }
    behaviours.clear();
    if (outermost) relaying_ = false;
}

void TriggerRelay::OnTriggerEnter(Collider& other) {
    ForEachParentBehaviour([&](Behaviour& b) { b.OnTriggerEnter(other); });
}
void TriggerRelay::OnTriggerStay(Collider& other) {
    ForEachParentBehaviour([&](Behaviour& b) { b.OnTriggerStay(other); });
}
void TriggerRelay::OnTriggerExit(Collider& other) {
    ForEachParentBehaviour([&](Behaviour& b) { b.OnTriggerExit(other); });
}

}  // namespace eng
