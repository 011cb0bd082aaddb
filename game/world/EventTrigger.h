#pragma once
#include "engine/scene/SceneEvent.h"

// The first body to walk in raises an event.
class EventTrigger : public eng::Behaviour {
public:
    eng::SceneEvent evt;
    static constexpr auto fields = std::tuple{eng::Field{"evt", &EventTrigger::evt}};

    bool triggered = false;
    void OnTriggerEnter(eng::Collider&) override {
        if (triggered) return;
        triggered = true;
        evt.Invoke();
    }
};
