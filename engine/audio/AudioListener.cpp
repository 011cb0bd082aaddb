#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}
}  // namespace

AudioListener::~AudioListener() {
    std::erase(Enabled(), this);
}

void AudioListener::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Enabled(), this);
}

AudioListener* AudioListener::main() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

}  // namespace eng
