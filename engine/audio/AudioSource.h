#pragma once
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/ClipAsset.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// Plays a clip from an object. Flat (spatialBlend 0) or positional
// (spatialBlend 1: quieter with distance from the listener, panned by the
// horizontal offset; see SpatialMix). Volume, position and the group's master
// volume are applied every frame by AudioSystem, so changing `volume` fades.
// A source stops when its object is disabled or destroyed. Main thread only.
class AudioSource : public Behaviour {
public:
    ClipAsset clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = false;  // play whenever the source becomes enabled
    float spatialBlend = 0;    // 0 flat .. 1 positional
    float minDistance = 1;     // full volume up to here
    float maxDistance = 24;    // silent from here
    AudioGroup group = AudioGroup::Sfx;
    float time = 0;  // seconds into the clip where Play starts

    static constexpr auto fields = std::tuple{
        Field{"clip", &AudioSource::clip},
        Field{"volume", &AudioSource::volume},
        Field{"loop", &AudioSource::loop},
        Field{"playOnAwake", &AudioSource::playOnAwake},
        Field{"spatialBlend", &AudioSource::spatialBlend},
        Field{"minDistance", &AudioSource::minDistance},
        Field{"maxDistance", &AudioSource::maxDistance},
        Field{"group", &AudioSource::group},
        Field{"time", &AudioSource::time},
    };

    ~AudioSource() override;

    // Starts the clip from `time`, replacing what this source was playing.
    // Does nothing on a disabled source or without a clip.
    void Play();
    // Play after the given game-time seconds (counted by AudioSystem).
    void PlayDelayed(float seconds);
    // Plays a clip alongside the main one, with this source's settings (never looped).
    void PlayOneShot(const ClipAsset& oneShot, float volumeScale = 1);
    // Stops the clip, a pending delayed play and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // Playing, or waiting out a PlayDelayed; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Stops and changes the clip.
    void SetClip(const ClipAsset& newClip);
    // Seconds into the clip now (`time` when not playing).
    float playbackTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // AudioSystem, once a frame: delayed plays come due, the mix follows the
    // listener, ended sounds are let go.
    void UpdateAudio(float deltaTime, const Vec2* listener);
    // Sources between OnEnable and OnDisable.
    static const std::vector<AudioSource*>& Enabled();

private:
    struct OneShot {
        AudioDevice::VoiceId voice;
        float volumeScale;
    };
    void CurrentMix(const Vec2* listener, float& outVolume, float& outPan) const;
    AudioDevice::VoiceId Start(const ClipAsset& which, bool looping, double offset, float volumeScale);
    void Register();
    void Unregister();

    AudioDevice::VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
    float delay_ = -1;  // negative: no delayed play pending
    bool paused_ = false;
};

}  // namespace eng
