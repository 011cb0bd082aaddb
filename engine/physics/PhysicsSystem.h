#pragma once
#include "engine/scene/Runtime.h"

namespace eng {

// The trigger contacts of the frame: added at FrameStage::AfterFixedStep, it
// runs once after every fixed step and sends OnTriggerEnter/Stay/Exit (see
// TriggerContacts).
class PhysicsSystem : public FrameSystem {
public:
    void Run(Runtime& runtime) override;
};

}  // namespace eng
