/*
 * Fills a table of SDL_mixer functions and shares it through gOpened. Browser builds point the
 * table at linked functions; elsewhere the library is loaded at run time and each function is
 * looked up by name. The table is published only when complete, so callers need not check single
 * entries. A failed load leaves gOpened null, and the next Open tries again.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace eng {
namespace {

const MixerLibrary* gOpened = nullptr;

#if defined(__EMSCRIPTEN__)
const MixerLibrary* Load(std::string*) {
    // Entries are matched by position, so they must follow the member order of MixerLibrary. Some
    // neighbours, such as Mix_Pause and Mix_Resume, share a type, and swapping them would still
    // compile.
    static const MixerLibrary linked{
        Mix_Init,       Mix_Quit,      Mix_OpenAudio,        Mix_CloseAudio, Mix_QuerySpec,   Mix_AllocateChannels,
        Mix_LoadWAV_RW, Mix_FreeChunk, Mix_PlayChannelTimed, Mix_Playing,    Mix_HaltChannel, Mix_Pause,
        Mix_Resume,     Mix_Volume,    Mix_SetPanning};
    return &linked;
}
#else
// Keeps only the first missing name in *error, since later misses find it already filled.
template <typename F>
bool Find(void* library, const char* name, F& out, std::string* error) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!out && error->empty()) *error = std::string(GAME_MIXER_LIBRARY ": no ") + name;
    return out != nullptr;
}

// Kept open for the process's life: channels may still be playing at exit.
const MixerLibrary* Load(std::string* error) {
    void* library = SDL_LoadObject(GAME_MIXER_LIBRARY);
    if (!library) {
        *error = SDL_GetError();
        return nullptr;
    }
    static MixerLibrary loaded{};
    // Old text left in *error would keep Find from reporting a missing function.
    error->clear();
    bool found = Find(library, "Mix_Init", loaded.Init, error);
    found &= Find(library, "Mix_Quit", loaded.Quit, error);
    found &= Find(library, "Mix_OpenAudio", loaded.OpenAudio, error);
    found &= Find(library, "Mix_CloseAudio", loaded.CloseAudio, error);
    found &= Find(library, "Mix_QuerySpec", loaded.QuerySpec, error);
    found &= Find(library, "Mix_AllocateChannels", loaded.AllocateChannels, error);
    found &= Find(library, "Mix_LoadWAV_RW", loaded.LoadWAV_RW, error);
    found &= Find(library, "Mix_FreeChunk", loaded.FreeChunk, error);
    found &= Find(library, "Mix_PlayChannelTimed", loaded.PlayChannelTimed, error);
    found &= Find(library, "Mix_Playing", loaded.Playing, error);
    found &= Find(library, "Mix_HaltChannel", loaded.HaltChannel, error);
    found &= Find(library, "Mix_Pause", loaded.Pause, error);
    found &= Find(library, "Mix_Resume", loaded.Resume, error);
    found &= Find(library, "Mix_Volume", loaded.Volume, error);
    found &= Find(library, "Mix_SetPanning", loaded.SetPanning, error);
    if (found) return &loaded;
    SDL_UnloadObject(library);
    return nullptr;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Open(std::string* error) {
    if (!gOpened) gOpened = Load(error);
    return gOpened;
}

const MixerLibrary* MixerLibrary::IfOpen() {
    return gOpened;
}

}  // namespace eng
