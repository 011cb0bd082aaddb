#include "game/audio/GameSounds.h"

#include "game/audio/SoundManager.h"
#include "game/world/GamePlay.h"

void PlayGameClip(const eng::ClipAsset GameData::*clip, float volume) {
    GamePlay* gamePlay = GamePlay::instance();
    SoundManager* sound = SoundManager::instance();
    if (gamePlay && sound) sound->PlaySfx(gamePlay->data().*clip, 0, volume, false);
}

bool StillPlays(const eng::AudioSource* source, const eng::ClipAsset GameData::*clip) {
    const GamePlay* gamePlay = GamePlay::instance();
    return source && source->isPlaying() && gamePlay && source->clip == gamePlay->data().*clip;
}
