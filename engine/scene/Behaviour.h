#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Sequence.h"
#include "engine/time/SequenceScope.h"

namespace eng {

class Collider;
class LiveRegistry;
class Runtime;

// A component with a life cycle. Awake runs once, the first time the object is
// active in a live scene; OnEnable/OnDisable follow "enabled and active";
// Start runs before the first Update; OnDestroy runs when it is destroyed
// (only for behaviours that were awoken).
class Behaviour : public Component {
public:
    Behaviour() { engineCalls_ = kAllEngineCalls; }

    // The calls T overrides. &T::Update is typed as Behaviour's own member
    // unless T or a class between overrides it; an override out of reach or
    // an overload counts as one, so nothing is ever skipped wrongly.
    template <class T>
    static constexpr uint8_t EngineCallsOf();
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

protected:
    // The live lists of the runtime this behaviour woke in (none before Awake
    // or without a runtime): kinds that others look up keep themselves there.
    LiveRegistry* liveRegistry() const;

private:
    friend class GameObject;
    friend class Runtime;
    // OnEnable is about to run (true) or OnDisable (false): joins or leaves
    // the runtime's list of behaviours the frame visits.
    void MarkEnableCalled(bool called);

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    Runtime* runtime_ = nullptr;
    uint64_t wakeOrder_ = 0;  // 1, 2, ... in the order behaviours woke; 0 before
};

#define ENG_OVERRIDES(T, name, Sig) \
    (!requires { requires std::is_same_v<decltype(&T::name), std::type_identity_t<Sig> Behaviour::*>; })

template <class T>
constexpr uint8_t Behaviour::EngineCallsOf() {
    uint8_t calls = 0;
    if constexpr (ENG_OVERRIDES(T, FixedUpdate, void())) calls |= kFixedUpdate;
    if constexpr (ENG_OVERRIDES(T, Update, void())) calls |= kUpdate;
    if constexpr (ENG_OVERRIDES(T, LateUpdate, void())) calls |= kLateUpdate;
    if constexpr (ENG_OVERRIDES(T, OnTriggerEnter, void(Collider&))) calls |= kTriggerEnter;
    if constexpr (ENG_OVERRIDES(T, OnTriggerStay, void(Collider&))) calls |= kTriggerStay;
    if constexpr (ENG_OVERRIDES(T, OnTriggerExit, void(Collider&))) calls |= kTriggerExit;
    return calls;
}
#undef ENG_OVERRIDES

}  // namespace eng
