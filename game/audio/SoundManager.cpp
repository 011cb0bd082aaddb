/*
 * Plays effects on a pool of reusable sources and music on a source of its own, following the
 * stored settings. Effects go from a Play call through PrepareSource to GetAudioSource, which
 * lends an idle source or clones originAS. Music runs as the Playlist coroutine, which picks from
 * bgClips and fades bgSource frame by frame. Handles of started sequences are kept in sequences_,
 * so a new playlist or switching music off can cancel them. A returned effect source still belongs
 * to the pool and is lent again once silent.
 */
#include "game/audio/SoundManager.h"
#include "game/world/Tuning.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Vibration.h"
#include "engine/storage/Storage.h"
#include "engine/time/Random.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"

namespace {

void StartAfter(eng::AudioSource& source, float delay) {
    if (delay > 0) {
        source.PlayDelayed(delay);
    } else {
        source.Play();
    }
}

// Stops exactly on the target instead of passing it: from 0.58 towards 0.6 with a step of 0.05 the
// result is 0.6. The fades rely on this, as they compare volumes for equality.
float Towards(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

void SoundManager::Awake() {
    // The template is also the first pool member, so the first effect needs no clone.
    if (originAS) asPool.push_back(originAS);
    ratio = 1;
}

bool SoundManager::ReadSetting(const char* key) const {
    return eng::Runtime::Current().storage().settings().GetInt(key, 0) == 0;
}

void SoundManager::WriteSetting(const char* key, bool on) {
    eng::KeyValueStore& settings = eng::Runtime::Current().storage().settings();
    settings.SetInt(key, on ? 0 : 1);
    settings.Save();
}

void SoundManager::StopAllSequences() {
    for (eng::SequenceHandle handle : sequences_)
        StopSequence(handle);
    sequences_.clear();
}

void SoundManager::SetMusic(bool value) {
    // Stored before anything else because PlayBGMusics reads the setting back and would return
    // early on the old value.
    WriteSetting("music", value);
    if (value) {
        if (!bgClips.empty()) PlayBGMusics(bgClips);
    } else {
        StopAllSequences();
        if (bgSource) bgSource->Stop();
        bgSource = nullptr;
    }
    musicOnOff.Raise();
}

void SoundManager::SetSfx(bool value) {
    WriteSetting("sfx", value);
    sfxOnOff.Raise();
}

void SoundManager::SetVibration(bool value) {
    WriteSetting("vibration", value);
    vibrationOnOff.Raise();
}

void SoundManager::SetNotifi(bool value) {
    WriteSetting("notifi", value);
}

void SoundManager::Vibrate(int miliseconds) {
    if (vibration()) eng::Vibration::Vibrate(miliseconds, 1.0f);
}

eng::AudioSource* SoundManager::GetAudioSource() {
    // The pool grows only when no member is idle, so its size follows the largest number of
    // effects playing at once. Entries whose source is gone are skipped.
    for (const auto& source : asPool) {
        if (source && !source->isPlaying()) return source.get();
    }
    if (!originAS) return nullptr;
    eng::GameObject& copy =
        eng::Runtime::Current().Instantiate(originAS->gameObject(), originAS->gameObject().parent());
    eng::AudioSource* source = copy.GetComponent<eng::AudioSource>();
    if (source) asPool.emplace_back(source);
    return source;
}

eng::AudioSource* SoundManager::PrepareSource(const eng::ClipAsset& clip, bool loop) {
    eng::AudioSource* source = GetAudioSource();
    if (!source) return nullptr;
    source->SetClip(clip);
    source->time = 0;
    source->loop = loop;
    return source;
}

eng::AudioSource* SoundManager::PlaySfx(const eng::ClipAsset& clip, float delay, float volume, bool loop) {
    if (!sfx() || !clip) return nullptr;
    eng::AudioSource* source = PrepareSource(clip, loop);
    if (!source) return nullptr;
    source->spatialBlend = 0;
    source->volume = volume;
    StartAfter(*source, delay);
    return source;
}

eng::AudioSource* SoundManager::PlaySfxAPosition(const eng::ClipAsset& clip, eng::Vec2 position, float volume,
                                                 bool loop, float maxDistance, float delay) {
    if (!sfx() || !clip) return nullptr;
    eng::AudioSource* source = PrepareSource(clip, loop);
    if (!source) return nullptr;
    source->spatialBlend = 1;
    source->transform().SetPosition({position.x, position.y, 0});
    // A distance of 0 means the shared default from the tuning data, not a sound heard nowhere.
    source->maxDistance = maxDistance != 0 ? maxDistance : Tuning::data().defaultSoundDistance;
    source->volume = volume;
    StartAfter(*source, delay);
    return source;
}

void SoundManager::PlaySfxs(const std::vector<eng::ClipAsset>& clips) {
    for (const auto& clip : clips)
        PlaySfx(clip, 0, 0.8f, false);
}

eng::AudioSource* SoundManager::PlayRndSfx(float delay, float volume, const std::vector<eng::ClipAsset>& clips) {
    if (clips.empty()) return nullptr;
    const auto& clip = clips[size_t(eng::Random::Current().Range(0, int(clips.size())))];
    return PlaySfx(clip, delay, volume, false);
}

eng::AudioSource* SoundManager::PlayRndSfxAtPosition(eng::Vec2 position, bool loop, float maxDistance,
                                                     const std::vector<eng::ClipAsset>& clips) {
    if (clips.empty()) return nullptr;
    const auto& clip = clips[size_t(eng::Random::Current().Range(0, int(clips.size())))];
    return PlaySfxAPosition(clip, position, 0.8f, loop, maxDistance, 0);
}

void SoundManager::ClearLoopSfxs() {
    for (const auto& source : asPool) {
        if (source && source->loop) source->Stop();
    }
}

void SoundManager::PlayBGMusics(const std::vector<eng::ClipAsset>& clips) {
    // Kept even while music is off, so that SetMusic(true) can start this list later.
    bgClips = clips;
    if (!music()) return;
    // Two sequences writing the same volume would work against each other, so the old playlist and
    // fades end first.
    StopAllSequences();
    sequences_.push_back(StartSequence(Playlist()));
}

void SoundManager::ChangeMusicVolume(float newRatio) {
    if (!bgSource || !bgSource->isPlaying()) return;
    // The old ratio is needed to tell whether the music is at rest. With maxMusicVolume 0.6, going
    // from ratio 1 to 0.5 finds the volume at 0.6 and fades it to 0.3, which takes about a second
    // at 0.3 per second.
    const float previous = ratio;
    ratio = newRatio;
    // Only music resting at its level fades; during a fade the new ratio waits.
    if (bgSource->volume == previous * maxMusicVolume)
        sequences_.push_back(StartSequence(FadeMusicTo(ratio * maxMusicVolume)));
}

eng::Sequence SoundManager::FadeMusicTo(float target) {
    while (bgSource && bgSource->volume != target) {
        bgSource->volume = Towards(bgSource->volume, target, 0.3f * eng::Time::Current().deltaTime());
        co_await eng::NextFrame();
    }
}

eng::AudioSource* SoundManager::MusicSource() {
    // Made on first use and then reused; without a template there is no music source.
    if (musicSource_ || !originAS) return musicSource_.get();
    eng::GameObject& copy =
        eng::Runtime::Current().Instantiate(originAS->gameObject(), originAS->gameObject().parent());
    copy.name = "Music";
    musicSource_ = copy.GetComponent<eng::AudioSource>();
    if (musicSource_) {
        musicSource_->Stop();
        musicSource_->group = eng::AudioGroup::Music;
        musicSource_->spatialBlend = 0;
    }
    return musicSource_.get();
}

// Compares clips, not positions, so a list holding the same clip twice counts as a single track.
bool SoundManager::HasAnotherTrack(const eng::ClipAsset& playing) const {
    for (const auto& clip : bgClips) {
        if (!(clip == playing)) return true;
    }
    return false;
}

eng::Sequence SoundManager::Playlist() {
    if (bgClips.empty()) co_return;
    if (!bgSource) {
        bgSource = MusicSource();
        if (!bgSource) co_return;
        if (!bgSource->isPlaying()) bgSource->volume = 0;
    }
    // Music left from an earlier playlist fades to silence before the new list starts. The source
    // is tested again in the loop because it may be gone after a wait.
    if (bgSource->isPlaying()) {
        while (bgSource && bgSource->volume > 0) {
            bgSource->volume = Towards(bgSource->volume, 0, eng::Time::Current().deltaTime());
            co_await eng::NextFrame();
        }
        if (!bgSource) co_return;
        bgSource->loop = false;
        bgSource->Stop();
    }
    co_await eng::NextFrame();
    bgSource = MusicSource();
    if (!bgSource) co_return;
    bgSource->group = eng::AudioGroup::Music;
    eng::Random& random = eng::Random::Current();
    for (;;) {
        eng::ClipAsset clip = bgClips[size_t(random.Range(0, int(bgClips.size())))];
        // Draws again, once a frame, until the clip differs from the last one. The HasAnotherTrack
        // test keeps a list with one distinct clip from drawing forever.
        while (HasAnotherTrack(bgSource->clip) && clip == bgSource->clip) {
            co_await eng::NextFrame();
            clip = bgClips[size_t(random.Range(0, int(bgClips.size())))];
        }
        if (!bgSource) co_return;
        bgSource->SetClip(clip);
        bgSource->volume = 0;
        bgSource->loop = true;
        bgSource->spatialBlend = 0;
        bgSource->Play();
        // Counts down the clip's length, fade-in included: a 30 second track reaching volume 0.6
        // after 0.6 seconds has 29.4 left to wait before the next pick.
        float trackTime = clip ? float(clip->length()) : 0.0f;
        while (bgSource && bgSource->volume < maxMusicVolume) {
            const float dt = eng::Time::Current().deltaTime();
            bgSource->volume = Towards(bgSource->volume, maxMusicVolume, dt);
            trackTime -= dt;
            co_await eng::NextFrame();
        }
        // A single track loops on the source seamlessly: nothing to change.
        if (!bgSource || !HasAnotherTrack(clip)) co_return;
        while (bgSource && trackTime > 0) {
            trackTime -= eng::Time::Current().deltaTime();
            co_await eng::NextFrame();
        }
        if (!bgSource) co_return;
    }
}
