#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Sequence.h"
#include "engine/time/SequenceScope.h"

namespace eng {

class Collider;

// A component with a life cycle. Awake runs once, the first time the object is
// active in a live scene; OnEnable/OnDisable follow "enabled and active";
// Start runs before the first Update; OnDestroy runs when it is destroyed
// (only for behaviours that were awoken).
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Timed sequences and delayed calls belong to this behaviour's object:
    // they stop when it is deactivated or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    SequenceHandle Invoke(std::function<void()> call, float seconds);
    SequenceHandle InvokeRealtime(std::function<void()> call, float seconds);
    // The same, and the sequence also belongs to `scope` (a state, say), so
    // scope.StopAll() ends it while this object lives on.
    SequenceHandle StartSequence(Sequence sequence, SequenceScope& scope);
    SequenceHandle Invoke(std::function<void()> call, float seconds, SequenceScope& scope);

private:
    friend class GameObject;
    friend class Runtime;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    int registryIndex_ = -1;
};

}  // namespace eng
