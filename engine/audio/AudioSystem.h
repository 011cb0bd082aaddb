#pragma once
#include "engine/scene/Runtime.h"

namespace eng {

// The audio step of the frame (FrameStage::Audio): advances the current
// AudioDevice, lets ended sounds go, starts delayed plays that came due (game
// time) and moves every positional sound with the listener.
class AudioSystem : public FrameSystem {
public:
    void Run(Runtime& runtime) override;
};

}  // namespace eng
