/*
 * Plays clips on SDL_mixer channels. Start picks an idle channel, takes the clip's PCM from a
 * cache filled on first use by decoding a file, converting samples or making silence, and hands
 * the mixer a header pointing into that memory. The mixer reads it for as long as the channel
 * plays, so chunks sit behind unique_ptr and keep their addresses when the map or vectors grow. A
 * start part-way in gets a chunk of its own, held until that channel's next Start. channelChunks_
 * and channelMix_ are both indexed by channel and must be resized together.
 */
#include "engine/audio/MixerBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace eng {

std::unique_ptr<MixerBackend> MixerBackend::Open(const Options& options, std::string* error) {
    const MixerLibrary* mix = MixerLibrary::Open(error);
    if (!mix) return nullptr;
    // Remembered so that only a subsystem started here is shut down by this backend; one already
    // running belongs to someone else.
    const bool ownsSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
    if (ownsSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);  // without it only WAV plays; not fatal
    if (mix->OpenAudio(options.sampleRate, MIX_DEFAULT_FORMAT, 2, options.bufferSamples) < 0) {
        *error = Mix_GetError();
        mix->Quit();
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerBackend>(new MixerBackend(*mix, options, ownsSubsystem));
}

MixerBackend::MixerBackend(const MixerLibrary& mix, const Options& options, bool ownsAudioSubsystem)
    : mix_(mix), options_(options), ownsAudioSubsystem_(ownsAudioSubsystem) {
    // The device may have settled on other values than those asked for; conversions and offsets
    // use the real ones.
    mix_.QuerySpec(&frequency_, &format_, &outputChannels_);
    const int channels = std::max(1, options.channels);
    mix_.AllocateChannels(channels);
    channelChunks_.resize(size_t(channels));
    channelMix_.assign(size_t(channels), {-1.0f, 2.0f});
}

MixerBackend::~MixerBackend() {
    mix_.HaltChannel(-1);  // before the chunks' memory goes
    mix_.CloseAudio();
    mix_.Quit();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerBackend::description() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("mixer (") + (driver ? driver : "?") + ", " + std::to_string(frequency_) + " Hz, " +
           std::to_string(channelChunks_.size()) + " channels)";
}

// Grows by up to count channels and returns true even when the cap allows fewer: 60 channels plus
// 16 with a cap of 64 gives 64. Playing sounds keep their chunks, as resizing moves only the
// pointers.
bool MixerBackend::AddChannels(int count) {
    const int now = int(channelChunks_.size());
    if (now >= options_.maxChannels) return false;
    const int wanted = std::min(options_.maxChannels, now + count);
    mix_.AllocateChannels(wanted);
    channelChunks_.resize(size_t(wanted));
    channelMix_.resize(size_t(wanted), {-1.0f, 2.0f});
    return true;
}

// Bytes of one sample for all output channels together: 16-bit stereo gives 16 / 8 * 2 = 4. PCM
// must be cut at multiples of this, or samples split and channels swap.
size_t MixerBackend::FrameBytes() const {
    return size_t(SDL_AUDIO_BITSIZE(format_) / 8 * outputChannels_);
}

std::unique_ptr<MixerBackend::Chunk> MixerBackend::SilentChunk(double seconds) const {
    auto chunk = std::make_unique<Chunk>();
    const size_t frames = std::max<size_t>(1, size_t(seconds * frequency_));
    chunk->pcm.assign(frames * FrameBytes(), 0);  // signed formats: zero is silence
    chunk->header.abuf = chunk->pcm.data();
    chunk->header.alen = Uint32(chunk->pcm.size());
    chunk->header.volume = MIX_MAX_VOLUME;
    return chunk;
}

std::unique_ptr<MixerBackend::Chunk> MixerBackend::Convert(const AudioClip& clip) const {
    const std::vector<float>& samples = clip.samples();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate(), format_, Uint8(outputChannels_), frequency_) < 0) {
        Log::Warn("audio: cannot convert \"" + clip.name() + "\" for the device (" + SDL_GetError() + ")");
        return SilentChunk(clip.length());
    }
    const size_t bytes = samples.size() * sizeof(float);
    auto chunk = std::make_unique<Chunk>();
    // SDL converts in place, so the buffer needs room for the largest intermediate size, given by
    // len_mult. One second of 22050 Hz mono floats is 88200 bytes going in and about 176400 coming
    // out as 44100 Hz 16-bit stereo.
    chunk->pcm.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(chunk->pcm.data(), samples.data(), bytes);
    cvt.buf = chunk->pcm.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warn("audio: cannot convert \"" + clip.name() + "\" for the device (" + SDL_GetError() + ")");
        return SilentChunk(clip.length());
    }
    // len_cvt is only filled in by SDL_ConvertAudio, so without a conversion the input size
    // counts. A trailing partial frame is dropped.
    const size_t converted = cvt.needed ? size_t(cvt.len_cvt) : bytes;
    chunk->pcm.resize(converted - converted % FrameBytes());
    chunk->header.abuf = chunk->pcm.data();
    chunk->header.alen = Uint32(chunk->pcm.size());
    chunk->header.volume = MIX_MAX_VOLUME;
    return chunk;
}

std::unique_ptr<MixerBackend::Chunk> MixerBackend::DecodeFile(const AudioClip& clip) const {
    // The 1 makes the mixer close the file stream; the decoded data is already in the device's
    // format.
    Mix_Chunk* decoded = mix_.LoadWAV_RW(SDL_RWFromFile(clip.sourceFile().c_str(), "rb"), 1);
    if (!decoded) {
        Log::Warn(clip.sourceFile() + ": cannot decode this sound (" + Mix_GetError() + "); it plays as silence");
        return SilentChunk(clip.length());
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->pcm.assign(decoded->abuf, decoded->abuf + decoded->alen);
    mix_.FreeChunk(decoded);
    chunk->header.abuf = chunk->pcm.data();
    chunk->header.alen = Uint32(chunk->pcm.size());
    chunk->header.volume = MIX_MAX_VOLUME;
    return chunk;
}

// A source file wins over samples, and a clip with neither becomes silence of its length. Failed
// conversions are cached as silence too, so they warn once and are not retried.
const MixerBackend::Chunk& MixerBackend::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.serial());
    if (it != chunks_.end()) return *it->second;
    std::unique_ptr<Chunk> chunk;
    if (!clip.sourceFile().empty()) {
        chunk = DecodeFile(clip);
    } else if (!clip.samples().empty()) {
        chunk = Convert(clip);
    } else {
        chunk = SilentChunk(clip.length());
    }
    return *(chunks_[clip.serial()] = std::move(chunk));
}

// A chunk that starts offsetSeconds in: a view into the whole one, or, for a
// loop, the whole clip rotated so every pass is complete.
std::unique_ptr<MixerBackend::Chunk> MixerBackend::OffsetChunk(const Chunk& whole, bool loop,
                                                               double offsetSeconds) const {
    const size_t frame = FrameBytes();
    const size_t frames = whole.header.alen / frame;
    if (frames == 0) return nullptr;
    // The offset wraps at the clip's length: at 44100 Hz, 2.5 s into a 2 s clip is frame 110250 %
    // 88200 = 22050, half a second in. A null result tells Start to play the whole chunk.
    const size_t skip = (size_t(offsetSeconds * frequency_) % frames) * frame;
    if (skip == 0) return nullptr;
    auto chunk = std::make_unique<Chunk>();
    if (loop) {
        chunk->pcm.assign(whole.header.abuf + skip, whole.header.abuf + whole.header.alen);
        chunk->pcm.insert(chunk->pcm.end(), whole.header.abuf, whole.header.abuf + skip);
        chunk->header.abuf = chunk->pcm.data();
        chunk->header.alen = Uint32(chunk->pcm.size());
    } else {
        // No copy is made: this points into the cached chunk, which stays in chunks_ while the
        // backend lives.
        chunk->header.abuf = whole.header.abuf + skip;
        chunk->header.alen = Uint32(whole.header.alen - skip);
    }
    chunk->header.volume = MIX_MAX_VOLUME;
    return chunk;
}

int MixerBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double offsetSeconds, float volume,
                        float pan) {
    if (!clip) return -1;
    int channel = -1;
    // The mixer reports a paused channel as playing, so a paused sound is not overwritten.
    for (size_t i = 0; i < channelChunks_.size() && channel < 0; ++i) {
        if (!mix_.Playing(int(i))) channel = int(i);
    }
    if (channel < 0) return -1;
    const Chunk& whole = ChunkFor(*clip);
    auto& own = channelChunks_[size_t(channel)];
    // This frees the channel's previous offset chunk, which is allowed only because the channel
    // was found idle above.
    own = offsetSeconds > 0 ? OffsetChunk(whole, loop, offsetSeconds) : nullptr;
    Mix_Chunk* header = const_cast<Mix_Chunk*>(own ? &own->header : &whole.header);
    // Volume and pan first: the first buffer must not come out at full level.
    ApplyMix(channel, volume, pan);
    if (mix_.PlayChannelTimed(channel, header, loop ? -1 : 0, -1) < 0) {
        Log::Warn(std::string("audio: cannot play \"") + clip->name() + "\" (" + Mix_GetError() + ")");
        return -1;
    }
    return channel;
}

void MixerBackend::ApplyMix(int channel, float volume, float pan) {
    auto& last = channelMix_[size_t(channel)];
    if (last.first == volume && last.second == pan) return;
    last = {volume, pan};
    mix_.Volume(channel, int(std::lround(Clamp(volume, 0, 1) * MIX_MAX_VOLUME)));
    const float p = Clamp(pan, -1, 1);
    // Pan lowers the far side and never raises the near one: 0.5 gives left 128 and right 255, and
    // the centre gives 255 on both.
    const auto left = Uint8(std::lround(255.0f * (p > 0 ? 1.0f - p : 1.0f)));
    const auto right = Uint8(std::lround(255.0f * (p < 0 ? 1.0f + p : 1.0f)));
    mix_.SetPanning(channel, left, right);
}

void MixerBackend::Stop(int channel) {
    if (channel >= 0 && size_t(channel) < channelChunks_.size()) mix_.HaltChannel(channel);
}
void MixerBackend::Pause(int channel) {
    if (channel >= 0 && size_t(channel) < channelChunks_.size()) mix_.Pause(channel);
}
void MixerBackend::Resume(int channel) {
    if (channel >= 0 && size_t(channel) < channelChunks_.size()) mix_.Resume(channel);
}
void MixerBackend::SetMix(int channel, float volume, float pan) {
    if (channel >= 0 && size_t(channel) < channelChunks_.size()) ApplyMix(channel, volume, pan);
}
bool MixerBackend::IsFree(int channel) {
    return channel < 0 || size_t(channel) >= channelChunks_.size() || mix_.Playing(channel) == 0;
}

}  // namespace eng
