/*
 * Remembers a source with the clip it had when held; Stop goes through get, so a lapsed hold is
 * dropped without touching the source.
 */
#include "game/audio/HeldSource.h"

void HeldSource::Hold(eng::AudioSource* source) {
    source_ = source;
    clip_ = source ? source->clip : eng::ClipAsset{};
}

eng::AudioSource* HeldSource::get() {
    eng::AudioSource* source = source_.get();
    if (source && (!source->isPlaying() || !(source->clip == clip_))) {
        Release();
        return nullptr;
    }
    return source;
}

void HeldSource::Stop() {
    if (eng::AudioSource* source = get()) source->Stop();
    Release();
}
