/*
 * Runs the flashlight's battery, aim and fade from LateUpdate while the light is on. Turn and the
 * charging calls set the on flag and the charge. When the charge runs out, a blinking sequence
 * starts and ends in Player::TurnFlashLight, which comes back here through Turn(false) and also
 * corrects the walking poses.
 */
#include "game/player/FlashLight.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/audio/GameSounds.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Tuning.h"

int32_t FlashLight::fullBatery() const {
    return Tuning::data().fullBatteryTime;
}

void FlashLight::Restart() {
    isOn_ = false;
    battery_ = 0;
    StopBlinking();
    if (!player) {
        GamePlay* gamePlay = GamePlay::instance();
        if (gamePlay) player = gamePlay->player;
    }
    if (player) player->TurnFlashLight(false, false);
}

void FlashLight::ApplyColor() {
    if (!light2d) return;
    light2d->color = {color.r, color.g, color.b, 1};
    light2d->intensity = color.a;
}

void FlashLight::ShowBattery() {
    // At least 1, so a zero tuning value cannot divide by zero. With a full bar of 0.6, 30 seconds
    // left of 60 draw it 0.3 wide.
    const float full = float(std::max(1, fullBatery()));
    bateryVisualSize.x = bateryVisualFullSize * battery_ / full;
    if (baterySR) baterySR->size = bateryVisualSize;
}

void FlashLight::StopBlinking() {
    if (!blinking_) return;
    StopSequence(blinking_);
    blinking_ = {};
    // The sequence may have been stopped in a dark moment of the blink.
    if (light2d) light2d->SetEnabled(true);
}

void FlashLight::Turn(bool on) {
    if (on) StopBlinking();
    // Switching on with an empty battery falls to the other branch and counts as switching off.
    if (on && battery_ > 0) {
        isOn_ = true;
        // An all-zero color means the light's own colour and intensity have not been taken yet;
        // later fades return to that intensity.
        if (color == eng::Color{0, 0, 0, 0} && light2d) {
            color = light2d->color;
            originAlpha = light2d->intensity;
        }
        color.a = 0;
        ApplyColor();
        if (player) {
            targetAngle = player->lookDir.y * 20;
            if (root) root->localRotation = currentAngle * float(player->axisDir.x);
        }
        ShowBattery();
        PlayGameClip(&GameData::flashlightOn, 0.5f);
    } else {
        isOn_ = false;
        PlayGameClip(&GameData::flashlightOff, 0.5f);
    }
    gameObject().SetActive(isOn_);
}

void FlashLight::Charge(float value) {
    StopBlinking();
    battery_ = std::min(float(fullBatery()), battery_ + value);
    ShowBattery();
}

void FlashLight::FullyCharge() {
    StopBlinking();
    battery_ = float(fullBatery());
    ShowBattery();
}

void FlashLight::bateryDed() {
    // Stops the drain at once, while the object stays active so that the blinking can still be
    // seen.
    isOn_ = false;
    blinking_ = StartSequence(DeadBattery());
}

// A critically damped spring towards the aim, as a steady hand would move it.
void FlashLight::Aim(float dt) {
    if (!player) return;
    targetAngle = player->lookDir.y * 20;
    const float smoothTime = 0.15f;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). A frame of 0.015 s gives x = 0.2 and a decay of about 0.82.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = currentAngle - targetAngle;
    const float temp = (rotateVel + omega * change) * dt;
    rotateVel = (rotateVel - omega * temp) * decay;
    currentAngle = targetAngle + (change + temp) * decay;
    if (root) root->localRotation = currentAngle * float(player->axisDir.x);
}

void FlashLight::LateUpdate() {
    if (!isOn_ || battery_ <= 0) return;
    const float dt = eng::Time::Current().deltaTime();
    if (color.a < originAlpha) {
        color.a = color.a + (originAlpha - color.a) * std::min(1.0f, 10 * dt);
        ApplyColor();
    }
    Aim(dt);
    battery_ -= dt;
    ShowBattery();
    if (battery_ <= 0) bateryDed();
}

eng::Sequence FlashLight::DeadBattery() {
    for (int i = 0; i < 3; ++i) {
        if (light2d) light2d->SetEnabled(false);
        co_await eng::Wait(0.1f);
        if (light2d) light2d->SetEnabled(true);
    }
    co_await eng::Wait(0.1f);
    blinking_ = {};
    if (player) player->TurnFlashLight(false, false);
}
