/*
 * Polls the joystick once a frame and raises at most one event, with looking tested before moving.
 * A missing joystick counts as stopped, and frozen reports it as frozen.
 */
#include "game/player/InputManager.h"

#include "engine/scene/GameObject.h"
#include "game/player/VJoystick.h"

void InputManager::Update() {
    VJoystick* stick = joystick.get();
    if (stick && stick->isLooking()) {
        if (OnLook.HasListeners()) OnLook.Raise(stick->direction());
    } else if (stick && stick->isMoving()) {
        if (OnMove.HasListeners()) OnMove.Raise(stick->direction());
    } else if (OnStop.HasListeners()) {
        OnStop.Raise();
    }
}

void InputManager::Freeze(bool value) {
    if (joystick) joystick->Hide(value);
}

bool InputManager::frozen() const {
    return !joystick || !joystick->gameObject().activeSelf();
}
