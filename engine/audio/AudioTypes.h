#pragma once

namespace eng {

// Registers the audio components ("AudioSource", "AudioListener"). Safe to call twice.
void RegisterAudioTypes();

}  // namespace eng
