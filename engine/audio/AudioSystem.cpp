/*
 * Delayed plays count scaled game time while the device advances by unscaled time, so a slowed
 * game clock holds back the former but not the latter.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace eng {

void AudioSystem::Run(Runtime& runtime) {
    AudioDevice::Current().Update(runtime.time().unscaledDeltaTime());
    const AudioListener* listener = AudioListener::main();
    Vec2 heard;
    if (listener) heard = listener->transform().position().xy();
    const float deltaTime = runtime.time().deltaTime();
    const std::vector<AudioSource*>& sources = AudioSource::Enabled();
    // Without a listener, sources get null instead of a position.
    for (size_t i = 0; i < sources.size(); ++i)
        sources[i]->UpdateAudio(deltaTime, listener ? &heard : nullptr);
}

}  // namespace eng
