#pragma once
#include <SDL_mixer.h>

#include <string>

namespace eng {

// SDL_mixer's entry points, opened with the first sound device: a run
// without sound (headless, offscreen, tests) never loads the mixer and the
// codec libraries behind it, which would take longer at start-up than the
// rest of the program's libraries together. The browser's build links it.
struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_SetPanning) SetPanning;

    // Opens the library once; null, with *error saying why, when it cannot.
    static const MixerLibrary* Open(std::string* error);
    // The library if a device opened it, else null.
    static const MixerLibrary* IfOpen();
};

}  // namespace eng
