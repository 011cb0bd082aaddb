#pragma once
#include "engine/scene/Behaviour.h"

namespace eng {

// Where the game is heard from; put it on the camera. With none, positional
// sounds play flat.
class AudioListener : public Behaviour {
public:
    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled listener, or none.
    static AudioListener* main();
};

}  // namespace eng
