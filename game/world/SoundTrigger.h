#pragma once
#include "engine/audio/ClipAsset.h"
#include "engine/scene/FieldIO.h"

// The first body to walk in plays a sound, and may startle the character.
class SoundTrigger : public eng::Behaviour {
public:
    bool is3d = true;
    eng::ClipAsset clip;
    bool getScared = false;
    eng::Ref<eng::Transform> soundPos;

    static constexpr auto fields = std::tuple{
        eng::Field{"is3d", &SoundTrigger::is3d},
        eng::Field{"clip", &SoundTrigger::clip},
        eng::Field{"getScared", &SoundTrigger::getScared},
        eng::Field{"soundPos", &SoundTrigger::soundPos},
    };

    bool triggered = false;
    void OnTriggerEnter(eng::Collider& other) override;
};
