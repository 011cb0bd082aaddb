/*
 * Advances an angle by speed and game time, then cancels the parent's rotation so the spin holds
 * in world space.
 */
#include "game/ui/RotateUI.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void RotateUI::Update() {
    angles.z = std::fmod(angles.z + speed * eng::Time::Current().deltaTime(), 360.0f);
    const eng::Transform* parent = transform().parent();
    transform().localRotation = angles.z - (parent ? parent->rotation() : 0.0f);
}
