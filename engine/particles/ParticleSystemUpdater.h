#pragma once
#include "engine/scene/Runtime.h"

namespace eng {

// The particles' part of the animation stage (FrameStage::Animation):
// advances every live ParticleSystem by the frame's scaled delta time.
class ParticleSystemUpdater : public FrameSystem {
public:
    void Run(Runtime& runtime) override;
};

}  // namespace eng
