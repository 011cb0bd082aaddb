/*
 * Turns an asset path into a shared clip and keeps it in a process-wide cache keyed by file name
 * with extension. Load takes the first extension that exists, reads the file, compares it with the
 * cached entry and only on a mismatch calls ReadRecipe, DecodeWav or DecodeOgg. Unreadable recipes
 * leave as LoadError, while decoding failures in the other two become a silent clip through
 * Undecodable. PrepareAll walks the same cache and relies on Load leaving no entry without a clip.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <SDL.h>

#include <cstring>
#include <unordered_map>

#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

// What Load compares to decide whether a cached clip still matches its file: a recipe by its whole
// text, a sound file by its byte count.
struct CacheEntry {
    std::shared_ptr<const AudioClip> clip;
    std::string recipeText;  // recipes: to notice an edit
    size_t fileSize = 0;     // sound files
};

std::unordered_map<std::string, CacheEntry>& Cache() {
    static std::unordered_map<std::string, CacheEntry> cache;
    return cache;
}

constexpr const char* kExtensions[] = {".json", ".wav", ".ogg"};

// A recipe is a few KiB; a file past this is not one.
constexpr size_t kMaxRecipeBytes = 1024 * 1024;

bool ReadBytes(const std::string& file, std::string& out) {
    if (!NotARegularFile(file).empty()) return false;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return false;
    out.clear();
    char buffer[16384];
    size_t got;
    while ((got = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0 && out.size() <= kMaxRecipeBytes)
        out.append(buffer, got);
    SDL_RWclose(rw);
    if (out.size() > kMaxRecipeBytes) throw LoadError(file + ": too large for a sound recipe");
    return true;
}

// Any SDL audio format and channel count to mono floats, same rate.
bool ToMonoFloats(const Uint8* data, size_t bytes, SDL_AudioFormat format, int channels, int rate,
                  std::vector<float>& out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, Uint8(channels), rate, AUDIO_F32SYS, 1, rate) < 0) return false;
    // SDL converts in place, so the buffer must hold the largest intermediate stage: 4000 bytes of
    // 16-bit stereo widen to 8000 as floats (len_mult 2) before they fold down to mono.
    std::vector<Uint8> work(bytes * size_t(std::max(1, cvt.len_mult)));
    if (bytes > 0) std::memcpy(work.data(), data, bytes);
    cvt.buf = work.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
    // len_cvt is filled in by SDL_ConvertAudio, so when no conversion was needed the input size
    // stands. The 4000 bytes of 16-bit stereo come back as 4000 bytes again, which is 1000 floats,
    // one for each stereo frame.
    const size_t converted = cvt.needed ? size_t(cvt.len_cvt) : bytes;
    out.resize(converted / sizeof(float));
    if (!out.empty()) std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
    return true;
}

// Built from single bytes, so the host's byte order does not matter: 44 AC 00 00 gives 0xAC44,
// which is 44100.
uint32_t ReadLe32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Length of an Ogg Vorbis stream from its headers: the rate from the first
// packet, the sample count from the last page's granule position.
bool OggLength(const std::string& bytes, int& rate, double& seconds, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // 58 bytes are the 27-byte page header, a segment table of one entry and the 30-byte Vorbis
    // identification packet.
    if (bytes.size() < 58 || std::memcmp(data, "OggS", 4) != 0) {
        error = "not an Ogg file";
        return false;
    }
    // Byte 26 counts the segment table entries that follow the header, so with one entry the
    // packet starts at byte 28 and its rate field at byte 40.
    const size_t packet = 27 + size_t(data[26]);
    if (packet + 16 > bytes.size() || std::memcmp(data + packet, "\x01vorbis", 7) != 0) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    rate = int(ReadLe32(data + packet + 12));
    const size_t last = bytes.rfind("OggS");
    if (rate <= 0 || last == std::string::npos || last + 14 > bytes.size()) {
        error = "damaged Ogg headers";
        return false;
    }
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i)
        granule = granule << 8 | data[last + 6 + size_t(i)];
    // One hour is the ceiling, which also turns away the all-ones position Ogg uses on a page
    // where no packet ends. At 44100 Hz a granule of 88200 passes and gives 2 seconds.
    if (granule == 0 || granule > uint64_t(rate) * 3600) {
        error = "damaged Ogg headers";
        return false;
    }
    seconds = double(granule) / double(rate);
    return true;
}

// The silent clip keeps the asset's own name, so the device's start counts still list it under
// that name.
std::shared_ptr<const AudioClip> Undecodable(const std::string& name, const std::string& file, const std::string& why) {
    Log::Warn(file + ": cannot decode this sound (" + why + "); it plays as silence");
    return AudioClip::Silence(name, AudioClipLibrary::kSilenceSeconds);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClipLibrary::ReadRecipe(const std::string& name, const std::string& file,
                                                              const std::string& text) {
    // Depth is measured on the raw text, so a recipe nested too deeply is refused before the
    // parser builds anything from it.
    if (JsonDepth::Of(text) > JsonDepth::kMax)
        throw LoadError(file + ": nested deeper than " + std::to_string(JsonDepth::kMax) + " levels");
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw LoadError(file + ": not valid JSON (" + e.what() + ")");
    }
    // Stands outside the try block, so what the reader throws reaches the caller unchanged and is
    // not reworded as a JSON syntax error.
    return std::make_shared<AudioClip>(name, SoundRecipeReader::Read(j, file));
}

std::shared_ptr<const AudioClip> AudioClipLibrary::DecodeWav(const std::string& name, const std::string& file) {
    if (const std::string problem = NotARegularFile(file); !problem.empty()) return Undecodable(name, file, problem);
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return Undecodable(name, file, "cannot open it");
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return Undecodable(name, file, SDL_GetError());
    std::vector<float> samples;
    const bool converted = ToMonoFloats(buffer, length, spec.format, spec.channels, spec.freq, samples);
    // Freed before either result is checked, so both early returns below leave no buffer behind.
    SDL_FreeWAV(buffer);
    if (!converted) return Undecodable(name, file, SDL_GetError());
    if (samples.empty()) return Undecodable(name, file, "no samples");
    return std::make_shared<AudioClip>(name, spec.freq, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClipLibrary::DecodeOgg(const std::string& name, const std::string& file) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    const MixerLibrary* mix = MixerLibrary::IfOpen();
    // With an open mixer the chunk comes back already converted to the output format, so the rate,
    // format and channels from QuerySpec describe it, not those of the file.
    if (mix && mix->QuerySpec(&freq, &format, &channels)) {
        if (const std::string problem = NotARegularFile(file); !problem.empty())
            return Undecodable(name, file, problem);
        Mix_Chunk* chunk = mix->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!chunk) return Undecodable(name, file, Mix_GetError());
        std::vector<float> samples;
        const bool converted = ToMonoFloats(chunk->abuf, chunk->alen, format, channels, freq, samples);
        mix->FreeChunk(chunk);
        if (!converted || samples.empty()) return Undecodable(name, file, "no samples");
        return std::make_shared<AudioClip>(name, freq, std::move(samples));
    }
    std::string bytes, error;
    if (!ReadBytes(file, bytes)) return Undecodable(name, file, "cannot open it");
    int rate = 0;
    double seconds = 0;
    if (!OggLength(bytes, rate, seconds, error)) return Undecodable(name, file, error);
    return std::make_shared<AudioClip>(name, rate, seconds, file);
}

bool AudioClipLibrary::Exists(const AssetLibrary& assets, const std::string& assetPath) {
    for (const char* ext : kExtensions) {
        if (assets.Exists(assetPath, ext)) return true;
    }
    return false;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(const AssetLibrary& assets, const std::string& assetPath) {
    if (!AssetLibrary::IsSafeAssetPath(assetPath))
        throw LoadError("\"" + assetPath + "\" is not a path inside content/");
    for (const char* ext : kExtensions) {
        if (!assets.Exists(assetPath, ext)) continue;
        const std::string file = assets.PathOf(assetPath, ext);
        std::string bytes;
        if (!ReadBytes(file, bytes)) throw LoadError(file + ": cannot be read");
        // Adds an empty entry when the file is new. The reference stays valid during decoding, as
        // unordered_map does not move its elements.
        CacheEntry& entry = Cache()[file];
        const bool recipe = std::strcmp(ext, ".json") == 0;
        const bool fresh = entry.clip && (recipe ? entry.recipeText == bytes : entry.fileSize == bytes.size());
        if (fresh) return entry.clip;
        std::shared_ptr<const AudioClip> clip;
        try {
            if (recipe) {
                clip = ReadRecipe(assetPath, file, bytes);
            } else if (std::strcmp(ext, ".wav") == 0) {
                clip = DecodeWav(assetPath, file);
            } else {
                clip = DecodeOgg(assetPath, file);
            }
        } catch (...) {
            // Without this a failed first load would leave an entry with a null clip, which
            // PrepareAll would dereference. An older clip cached for the same file goes too.
            Cache().erase(file);
            throw;
        }
        entry.clip = clip;
        // bytes is moved from only for a recipe, so the size taken on the next line still holds
        // for a sound file.
        entry.recipeText = recipe ? std::move(bytes) : std::string();
        entry.fileSize = recipe ? 0 : bytes.size();
        return clip;
    }
    throw LoadError("missing sound clip \"" + assetPath + "\" (" + assets.PathOf(assetPath, "") +
                    ".json, .wav or .ogg)");
}

void AudioClipLibrary::Clear() {
    Cache().clear();
}
size_t AudioClipLibrary::cachedCount() {
    return Cache().size();
}
double AudioClipLibrary::PrepareAll() {
    const uint64_t before = SDL_GetPerformanceCounter();
    // Clips already rendered, or never made from a recipe, pass through Prepare at almost no cost.
    for (const auto& [file, entry] : Cache())
        entry.clip->Prepare();
    return double(SDL_GetPerformanceCounter() - before) / double(SDL_GetPerformanceFrequency());
}

}  // namespace eng
