#include "game/audio/GameSounds.h"

#include "game/audio/SoundManager.h"
#include "game/world/GamePlay.h"

void PlayGameClip(const eng::ClipAsset GameData::*clip, float volume) {
    GamePlay* gamePlay = GamePlay::instance();
    SoundManager* sound = SoundManager::instance();
    if (gamePlay && sound) sound->PlaySfx(gamePlay->data().*clip, 0, volume, false);
}
