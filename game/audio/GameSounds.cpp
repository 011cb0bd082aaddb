/*
 * Both functions look the clip up through a GameData member pointer at call time, so playing and
 * checking compare the same field.
 */
#include "game/audio/GameSounds.h"

#include "game/audio/SoundManager.h"
#include "game/world/Tuning.h"

void PlayGameClip(const eng::ClipAsset GameData::*clip, float volume) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(Tuning::data().*clip, 0, volume, false);
}

bool StillPlays(const eng::AudioSource* source, const eng::ClipAsset GameData::*clip) {
    return source && source->isPlaying() && source->clip == Tuning::data().*clip;
}
