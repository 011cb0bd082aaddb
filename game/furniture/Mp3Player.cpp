/*
 * Starts one randomly picked tune at the piece's position when enabled and stops it in Disable.
 * While a source is still held, OnEnable returns early, so a second tune is not laid over the
 * first.
 */
#include "game/furniture/Mp3Player.h"

#include "engine/time/Random.h"
#include "game/audio/SoundManager.h"

void Mp3Player::OnEnable() {
    if (audioSource.get() || musics.empty()) return;
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    eng::Random& random = eng::Random::Current();
    const eng::ClipAsset& clip = musics[size_t(random.Range(0, int(musics.size())))];
    // With effects off nothing plays, and the player stays as it is.
    eng::AudioSource* source = sound->PlaySfxAPosition(clip, transform().position().xy(), volume, true, maxDistance, 0);
    audioSource.Hold(source);
    if (!playRndTime || !source || !clip) return;
    // Starts somewhere in the first half: a 120-second clip begins between 0 and 60.
    source->time = random.Range(0.0f, float(clip->length()) / 2);
    source->Play();
}

void Mp3Player::Disable() {
    audioSource.Stop();
}

std::string Mp3Player::MissingContent() const {
    if (musics.empty()) return "nothing to play: musics is empty";
    for (const auto& clip : musics) {
        if (!clip) return "an entry of musics is not set";
    }
    return {};
}
