/*
 * Keeps enabled listeners in the live registry, from OnEnable until OnDisable or destruction; main
 * returns the front one.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Runtime.h"

namespace eng {
AudioListener::~AudioListener() {
    // The list holds raw pointers, so a destroyed listener must leave it.
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

void AudioListener::OnEnable() {
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
}

void AudioListener::OnDisable() {
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

AudioListener* AudioListener::main() {
    const std::vector<AudioListener*>& live = LiveOf<AudioListener>();
    return live.empty() ? nullptr : live.front();
}

}  // namespace eng
