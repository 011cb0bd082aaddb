/*
 * Ties a toggle button to a stored switch. Read and Write map the setting to its owner: the sound
 * manager, GameSettings or the consent keys. OnEnable loads the value into `on`; a click flips it,
 * writes it and redraws.
 */
#include "game/ui/OnOffSetting.h"

#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/MAXManager.h"
#include "game/ui/GameSettings.h"

bool OnOffSetting::Read(ESetting setting) {
    SoundManager* sound = SoundManager::instance();
    switch (setting) {
        case ESetting::SOUND:
            // With no sound manager, sound, music and haptic read as off, and Write leaves them
            // alone.
            return sound && sound->sfx();
        case ESetting::MUSIC:
            return sound && sound->music();
        case ESetting::HAPTIC:
            return sound && sound->vibration();
        case ESetting::NOTIFI:
            return false;
        case ESetting::REDUCE_FLASHING:
            return GameSettings::ReduceFlashing();
        case ESetting::CAPTIONS:
            return GameSettings::Captions();
        case ESetting::ANALYTICS:
            // Reads the analytics answer alone, though Write stores the ads consent along with it.
            return VELD::FirebaseManager::AnalyticsAllowed();
    }
    return false;
}

void OnOffSetting::Write(ESetting setting, bool value) {
    SoundManager* sound = SoundManager::instance();
    switch (setting) {
        case ESetting::SOUND:
            if (sound) sound->SetSfx(value);
            break;
        case ESetting::MUSIC:
            if (sound) sound->SetMusic(value);
            break;
        case ESetting::HAPTIC:
            if (sound) sound->SetVibration(value);
            break;
        case ESetting::NOTIFI:
            break;
        case ESetting::REDUCE_FLASHING:
            GameSettings::Set(GameSettings::kReduceFlashing, value ? 1 : 0);
            break;
        case ESetting::CAPTIONS:
            GameSettings::Set(GameSettings::kCaptions, value ? 1 : 0);
            break;
        case ESetting::ANALYTICS:
            // The same answer as the consent screen's, for analytics and personalised ads.
            GameSettings::Set(VELD::FirebaseManager::kConsentKey, value ? 1 : 0);
            GameSettings::Set(VELD::MAXManager::kConsentKey, value ? 1 : 0);
            break;
    }
}

void OnOffSetting::OnEnable() {
    // NOTIFI has no store behind it: Read would answer false and Write does nothing. Skipping the
    // read keeps the value from earlier clicks when the button is enabled again.
    if (setting != ESetting::NOTIFI) on = Read(setting);
    Show();
}

void OnOffSetting::_click() {
    on = !on;
    Write(setting, on);
    // Shows the flipped value without reading it back from the store.
    Show();
}

void OnOffSetting::Show() {
    eng::SetActive(onObj, on);
    if (statusText) statusText->SetText(on ? "On" : "Off");
}
