/*
 * Moves the lamp's visible level toward a target level frame by frame. Refresh works out the
 * sprite, the target and the dust from the switch and the smashed state. Flash overrides only the
 * sprite and target, so a later Refresh brings back what the switch and the damage call for.
 */
#include "game/world/LightBulb.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/world/FlashGuard.h"
#include "game/world/Tuning.h"

void LightBulb::Awake() {
    if (light2d) lightColor = light2d->color;
    TurnTheLight(initOn, false);
    // Jumping to the target here means the lamp starts at its level instead of fading to it.
    lightColor.a = targetAlpha;
    ApplyLight();
}

void LightBulb::ApplyLight() {
    if (!light2d) return;
    // The additive light pass reads colour only: the level scales it.
    light2d->color = {lightColor.r, lightColor.g, lightColor.b, 1};
    light2d->intensity = lightColor.a;
    light2d->SetEnabled(lightColor.a > 0);
}

void LightBulb::Update() {
    if (lightColor.a == targetAlpha) return;
    const float step = 10 * eng::Time::Current().deltaTime();
    // The clamp lands exactly on the target, which the equality test above relies on to stop. With
    // a frame of 0.02 s the step is 0.2, so a full fade takes five frames.
    lightColor.a = lightColor.a < targetAlpha ? std::min(targetAlpha, lightColor.a + step)
                                              : std::max(targetAlpha, lightColor.a - step);
    ApplyLight();
}

void LightBulb::ShowSprite(bool lit) {
    if (lightBulbSR) lightBulbSR->sprite = lit ? onSpr : offSpr;
}

void LightBulb::Refresh() {
    const bool lit = isOn();
    ShowSprite(lit);
    targetAlpha = lit ? 1.0f : 0.0f;
    if (dust) dust->SetActive(lit);
}

void LightBulb::PlayFlicker() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayRndSfx(0, 0.3f, Tuning::data().lightFlickers);
}

void LightBulb::TurnTheLight(bool value, bool playSound) {
    on = value;
    Refresh();
    if (playSound) PlayFlicker();
}

void LightBulb::Flash(bool flash) {
    // With reduced flashing, flickers beyond three a second stay dark.
    if (flash && !FlashGuard::Allow()) return;
    ShowSprite(flash);
    targetAlpha = flash ? FlashGuard::Brightness(1.0f) : 0.0f;
    if (flash) PlayFlicker();
}

void LightBulb::Ruin(float oldPosX, float posX) {
    if (circuitBreak) return;
    const float x = transform().position().x;
    const float lo = std::min(oldPosX, posX), hi = std::max(oldPosX, posX);
    // The upper end is left out so that adjoining steps don't both claim a lamp: moving from 2 to
    // 5 smashes one at 2, while one at 5 waits for the next step. A step of zero length smashes
    // nothing.
    if (x < lo || x >= hi) return;
    circuitBreak = true;
    Refresh();
}

std::string LightBulb::MissingContent() const {
    return light2d ? std::string() : "no light: light2d is not set";
}
