#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipAsset.h"
#include "engine/scene/Ref.h"

// A pooled source a monster keeps hold of while its sound plays. The pool
// lends a source again as soon as it stops, so the hold lapses then: once
// the source is silent or playing another clip, `get` answers none and the
// holder can no longer move or stop someone else's sound.
class HeldSource {
public:
    void Hold(eng::AudioSource* source);
    eng::AudioSource* get();
    void Release() { source_ = nullptr; }
    // Stops the sound if it is still this holder's, and lets go.
    void Stop();

private:
    eng::Ref<eng::AudioSource> source_;
    eng::ClipAsset clip_;
};
