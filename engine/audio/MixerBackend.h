#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerLibrary.h"

namespace eng {

// The real thing: SDL_mixer channels. Clips become mixer chunks in the
// device's format the first time they play and are kept for the backend's
// life. Volume is Mix_Volume, pan is Mix_SetPanning.
class MixerBackend : public AudioBackend {
public:
    struct Options {
        int sampleRate = 44100;
        int bufferSamples = 1024;
        int channels = 32;
        int maxChannels = 64;
    };
    // Null (and error set) when there is no device to open.
    static std::unique_ptr<MixerBackend> Open(const Options& options, std::string* error);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool silent() const override { return false; }
    std::string description() const override;
    int channelCount() const override { return int(channelChunks_.size()); }
    bool AddChannels(int count) override;
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double offsetSeconds, float volume,
              float pan) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetMix(int channel, float volume, float pan) override;
    bool IsFree(int channel) override;

private:
    // Our own memory behind a chunk header, so nothing depends on how
    // SDL_mixer allocates.
    struct Chunk {
        std::vector<Uint8> pcm;
        Mix_Chunk header{};
    };
    MixerBackend(const MixerLibrary& mix, const Options& options, bool ownsAudioSubsystem);
    const Chunk& ChunkFor(const AudioClip& clip);
    std::unique_ptr<Chunk> Convert(const AudioClip& clip) const;
    std::unique_ptr<Chunk> DecodeFile(const AudioClip& clip) const;
    std::unique_ptr<Chunk> SilentChunk(double seconds) const;
    std::unique_ptr<Chunk> OffsetChunk(const Chunk& whole, bool loop, double offsetSeconds) const;
    void ApplyMix(int channel, float volume, float pan);
    size_t FrameBytes() const;

    const MixerLibrary& mix_;
    Options options_;
    bool ownsAudioSubsystem_;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int outputChannels_ = 0;
    std::unordered_map<uint64_t, std::unique_ptr<Chunk>> chunks_;  // by clip serial
    std::vector<std::unique_ptr<Chunk>> channelChunks_;            // a channel's offset copy, if any
    std::vector<std::pair<float, float>> channelMix_;
};

}  // namespace eng
