/*
 * Keeps light, flames and the fire sound in step with one flag, on. OnEnable sets it from
 * onFromStart, the first trigger contact flips it, and both go through Refresh.
 */
#include "game/furniture/LoSuoi.h"

#include "engine/scene/GameObject.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundManager.h"
#include "game/world/Tuning.h"

void LoSuoi::OnEnable() {
    on = onFromStart;
    Refresh();
}

void LoSuoi::OnTriggerEnter(eng::Collider&) {
    if (triggered) return;
    triggered = true;
    on = !on;
    Refresh();
}

void LoSuoi::Refresh() {
    if (light2d) light2d->gameObject().SetActive(on);
    for (const auto& fire : fireObjs)
        eng::SetActive(fire, on);
    if (!on) {
        StopFire();
        return;
    }
    // A fire sound still running is kept; starting another would layer two.
    if (FirePlaying()) return;
    if (SoundManager* sound = SoundManager::instance())
        audioSource = sound->PlaySfxAPosition(Tuning::data().loSuoiChay, transform().position().xy(), 0.8f, true, 0, 0);
}

bool LoSuoi::FirePlaying() const {
    return StillPlays(audioSource.get(), &GameData::loSuoiChay);
}

void LoSuoi::StopFire() {
    // Stopped only while the source still plays the fire; the reference is dropped either way.
    if (FirePlaying()) audioSource->Stop();
    audioSource = nullptr;
}

void LoSuoi::Disable() {
    StopFire();
}
