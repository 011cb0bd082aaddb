/*
 * Plays looping rain and runs the lightning flash of a window. ThunderStrike sets the alpha of
 * lightColor, Update lowers it frame by frame, and Rest restores the normal colours once it
 * reaches 0. That alpha is the flash's only clock, and resting_ keeps Rest from repeating on each
 * quiet frame.
 */
#include "game/furniture/Windows.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundManager.h"
#include "game/world/FlashGuard.h"
#include "game/world/Tuning.h"

namespace {

void ShowLight(const eng::Ref<eng::Light2D>& light, bool show) {
    if (light) light->gameObject().SetActive(show);
}

}  // namespace

void Windows::Awake() {
    for (const auto& patch : floorLights)
        ShowLight(patch, false);
    Rest();
}

bool Windows::RainPlaying() const {
    return StillPlays(audioSource.get(), &GameData::rain);
}

void Windows::PlayerEnter(float volume) {
    if (RainPlaying()) return;
    // A source that no longer plays the rain is let go before a new one is requested.
    audioSource = nullptr;
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    const eng::ClipAsset& rain = Tuning::data().rain;
    audioSource = sound->PlaySfxAPosition(rain, transform().position().xy(), volume, true, 18, 0);
    if (!audioSource || !rain) return;
    // Windows of one room do not drip in step.
    audioSource->time = eng::Random::Current().Range(0.0f, float(rain->length()));
    audioSource->Play();
}

void Windows::ThunderStrike(int angleId, float strength) {
    // A refused strike leaves an earlier flash fading undisturbed.
    if (!FlashGuard::Allow()) return;
    ++flashes_;
    // A window with fewer patches than angles throws none for the others.
    eng::Light2D* patch =
        angleId >= 0 && size_t(angleId) < floorLights.size() ? floorLights[size_t(angleId)].get() : nullptr;
    // The patch of an earlier flash still fading would otherwise stay lit.
    if (floorLight && floorLight.get() != patch) ShowLight(floorLight, false);
    floorLight = patch;
    lightColor.a = std::max(0.0f, FlashGuard::Brightness(strength));
    // Cleared even if the brightness came out as 0, so the next Update still calls Rest and the
    // white view outside does not stay.
    resting_ = false;
    ShowFlash();
    if (outsideSR) outsideSR->color = {1, 1, 1, 1};
    ShowLight(floorLight, true);
}

void Windows::Update() {
    if (flashing()) {
        // Fades by 5 per second, so a flash of alpha 1 lasts 0.2 seconds. The clamp makes it end
        // at exactly 0, which flashing() tests for.
        lightColor.a = std::max(0.0f, lightColor.a - 5 * eng::Time::Current().deltaTime());
        if (flashing()) ShowFlash();
    }
    if (!flashing() && !resting_) Rest();
}

void Windows::ShowFlash() {
    if (windowsLight) windowsLight->color = lightColor;
    if (floorLight) floorLight->color = lightColor;
}

void Windows::Rest() {
    resting_ = true;
    if (outsideSR) outsideSR->color = outsideNormalColor;
    if (windowsLight) windowsLight->color = windowsLightNormalColor;
    ShowLight(floorLight, false);
}

void Windows::Disable() {
    // The source is stopped only while it still plays the rain.
    if (RainPlaying()) audioSource->Stop();
    audioSource = nullptr;
}
