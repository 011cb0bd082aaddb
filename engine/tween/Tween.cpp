/*
 * Creates tweens by filling in a record that the current TweenSystem allocates, and hands back the
 * handle naming it. The property tweens go through Start, while To fills its record itself because
 * it has a setter and an optional owner instead of a component. KillAll and IsTweening just ask
 * the system, and without one they report nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// The static flag limits the warning to once per process, however many tweens are asked for or
// systems come and go.
TweenSystem* SystemOrWarn() {
    TweenSystem* system = TweenSystem::Current();
    static bool warned = false;
    if (!system && !warned) {
        warned = true;
        Log::Warn("tweens: no TweenSystem is running, so tweens do not start");
    }
    return system;
}

// Sets no start value, since that is taken from the target once the delay is over. The component's
// GameObject is recorded as owner so that killing by GameObject finds the tween too.
TweenHandle Start(TweenProperty property, Component& target, Vec3 to, float duration) {
    TweenHandle handle;
    TweenSystem* system = SystemOrWarn();
    if (!system) return handle;
    TweenRecord& record = system->Allocate(&handle);
    record.property = property;
    record.target.Reset(&target);
    record.hasTarget = true;
    record.ownerObject = &target.gameObject();
    record.to = to;
    record.duration = duration;
    return handle;
}

}  // namespace

TweenHandle Tween::LocalMove(Transform& target, Vec3 to, float duration) {
    return Start(TweenProperty::LocalPosition, target, to, duration);
}

TweenHandle Tween::Move(Transform& target, Vec3 to, float duration) {
    return Start(TweenProperty::Position, target, to, duration);
}

TweenHandle Tween::Scale(Transform& target, Vec3 to, float duration) {
    return Start(TweenProperty::LocalScale, target, to, duration);
}

// Start has no parameter for the mode, so the new record is looked up again through its handle.
// The angle travels in the x component of the Vec3.
TweenHandle Tween::LocalRotate(Transform& target, float to, float duration, RotateMode mode) {
    TweenHandle handle = Start(TweenProperty::LocalRotation, target, {to, 0, 0}, duration);
    if (TweenSystem* system = TweenSystem::Current(); TweenRecord* record = system ? system->Find(handle) : nullptr)
        record->shortestRotation = mode == RotateMode::Shortest;
    return handle;
}

TweenHandle Tween::Fade(SpriteRenderer& target, float to, float duration) {
    return Start(TweenProperty::SpriteAlpha, target, {to, 0, 0}, duration);
}

TweenHandle Tween::Fade(CanvasGroup& target, float to, float duration) {
    return Start(TweenProperty::CanvasGroupAlpha, target, {to, 0, 0}, duration);
}

TweenHandle Tween::AnchorPos(RectTransform& target, Vec2 to, float duration) {
    return Start(TweenProperty::AnchoredPosition, target, to, duration);
}

TweenHandle Tween::To(std::function<void(float)> setter, float from, float to, float duration, const Object* owner) {
    TweenHandle handle;
    TweenSystem* system = SystemOrWarn();
    if (!system) return handle;
    TweenRecord& record = system->Allocate(&handle);
    record.property = TweenProperty::Float;
    record.setter = std::move(setter);
    // The lifetime is only read, never the object.
    record.target.Reset(const_cast<Object*>(owner));
    // Records whether there was an owner at all, as a null target alone could also mean one that
    // has been destroyed.
    record.hasTarget = owner != nullptr;
    record.ownerObject = owner;
    // Unlike the property tweens, the start value is known here, as there is no property to read
    // it from.
    record.from = {from, 0, 0};
    record.to = {to, 0, 0};
    record.duration = duration;
    return handle;
}

int Tween::KillAll(const Object& target, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->KillAll(target, complete) : 0;
}

bool Tween::IsTweening(const Object& target) {
    TweenSystem* system = TweenSystem::Current();
    return system && system->CountFor(target) > 0;
}

}  // namespace eng
