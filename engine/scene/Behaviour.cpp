/*
 * Keeps a behaviour's enabled flag in step with its OnEnable and OnDisable calls, and passes its
 * timed work to the scheduler. Callbacks follow a change of the flag once the behaviour has awoken
 * and its object is active, and the runtime's frame list is updated just before them. Sequences
 * and delayed calls are started on behalf of the game object; an inactive object gets an empty
 * handle back.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace eng {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or while the object is inactive, just the flag changes.
    if (!awoken_ || !gameObject().activeInHierarchy()) return;
    if (enabled && !enableCalled_) {
        // Marked before the callback, so an OnEnable that calls SetEnabled(false) still gets its
        // OnDisable.
        MarkEnableCalled(true);
        OnEnable();
    } else if (!enabled && enableCalled_) {
        MarkEnableCalled(false);
        OnDisable();
    }
}

void Behaviour::MarkEnableCalled(bool called) {
    enableCalled_ = called;
    if (!runtime_) return;
    if (called) {
        runtime_->JoinFrame(*this);
    } else {
        runtime_->LeaveFrame(*this);
    }
}

LiveRegistry* Behaviour::liveRegistry() const {
    return runtime_ ? &runtime_->live() : nullptr;
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
    // An inactive object runs no sequences, as in the engines players know.
    if (!gameObject().activeInHierarchy()) return {};
    // Taken from Runtime::Current(), as runtime_ may still be null here.
    return Runtime::Current().scheduler().Start(std::move(sequence), &gameObject());
}

void Behaviour::StopSequence(SequenceHandle handle) {
    Runtime::Current().scheduler().Stop(handle);
}

SequenceHandle Behaviour::Invoke(std::function<void()> call, float seconds) {
    // The call is dropped here, not kept until the object is active again.
    if (!gameObject().activeInHierarchy()) return {};
    return Runtime::Current().scheduler().Invoke(std::move(call), seconds, &gameObject());
}

SequenceHandle Behaviour::InvokeRealtime(std::function<void()> call, float seconds) {
    if (!gameObject().activeInHierarchy()) return {};
    return Runtime::Current().scheduler().InvokeRealtime(std::move(call), seconds, &gameObject());
}

SequenceHandle Behaviour::StartSequence(Sequence sequence, SequenceScope& scope) {
    if (!gameObject().activeInHierarchy()) return {};
    return scope.Start(Runtime::Current().scheduler(), std::move(sequence), &gameObject());
}

SequenceHandle Behaviour::Invoke(std::function<void()> call, float seconds, SequenceScope& scope) {
    if (!gameObject().activeInHierarchy()) return {};
    return scope.Invoke(Runtime::Current().scheduler(), std::move(call), seconds, &gameObject());
}

}  // namespace eng
