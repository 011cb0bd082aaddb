#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Singleton.h"
#include "game/core/Notifications.h"

// The one place that plays sound: the music playlist with its fades, flat and
// positional effects from a pool of sources, vibration, and the player's
// sound settings (stored inverted: 0 is on, so a fresh install has all on).
class SoundManager : public eng::Singleton<SoundManager> {
public:
    enum class ESetting : int32_t { SOUND = 0, MUSIC = 1, HAPTIC = 2, NOTIFI = 3 };

    eng::ClipAsset clickClip;
    float maxMusicVolume = 0.6f;
    eng::Ref<eng::AudioSource> originAS;
    std::vector<eng::ClipAsset> bgClips;

    static constexpr auto fields = std::tuple{
        eng::Field{"clickClip", &SoundManager::clickClip},
        eng::Field{"maxMusicVolume", &SoundManager::maxMusicVolume},
        eng::Field{"originAS", &SoundManager::originAS},
        eng::Field{"bgClips", &SoundManager::bgClips},
    };

    Gen musicOnOff;
    Gen sfxOnOff;
    Gen vibrationOnOff;
    eng::Ref<eng::AudioSource> bgSource;
    float ratio = 1;
    std::vector<eng::Ref<eng::AudioSource>> asPool;

    void Awake() override;

    bool music() const { return ReadSetting("music"); }
    bool sfx() const { return ReadSetting("sfx"); }
    bool vibration() const { return ReadSetting("vibration"); }
    bool notifi() const { return ReadSetting("notifi"); }
    void SetMusic(bool value);
    void SetSfx(bool value);
    void SetVibration(bool value);
    void SetNotifi(bool value);
    void Vibrate(int miliseconds);

    eng::AudioSource* PlaySfx(const eng::ClipAsset& clip, float delay, float volume, bool loop);
    eng::AudioSource* PlaySfxAPosition(const eng::ClipAsset& clip, eng::Vec2 position, float volume, bool loop,
                                       float maxDistance, float delay);
    void _PlaySfx(const eng::ClipAsset& clip) { PlaySfx(clip, 0, 0.8f, false); }
    void PlaySfxs(const std::vector<eng::ClipAsset>& clips);
    eng::AudioSource* PlayRndSfx(const std::vector<eng::ClipAsset>& clips) { return PlayRndSfx(0, 0.8f, clips); }
    eng::AudioSource* PlayRndSfx(float delay, float volume, const std::vector<eng::ClipAsset>& clips);
    eng::AudioSource* PlayRndSfxAtPosition(eng::Vec2 position, bool loop, float maxDistance,
                                           const std::vector<eng::ClipAsset>& clips);
    void PlayBtnClick() { PlaySfx(clickClip, 0, 0.8f, false); }
    void ClearLoopSfxs();

    void PlayBGMusics(const std::vector<eng::ClipAsset>& clips);
    // The scene's own playlist, for wiring to events.
    void PlayMusic() { PlayBGMusics(bgClips); }
    void ChangeMusicVolume(float newRatio);

    eng::AudioSource* GetAudioSource();

private:
    eng::AudioSource* PrepareSource(const eng::ClipAsset& clip, bool loop);
    eng::AudioSource* MusicSource();
    bool HasAnotherTrack(const eng::ClipAsset& playing) const;
    bool ReadSetting(const char* key) const;
    void WriteSetting(const char* key, bool on);
    void StopAllSequences();
    eng::Sequence Playlist();
    eng::Sequence FadeMusicTo(float target);

    std::vector<eng::SequenceHandle> sequences_;
    // Kept out of the pool: effects never take it and a run set-up, which
    // stops the pool's loops, leaves the music alone.
    eng::Ref<eng::AudioSource> musicSource_;
};
