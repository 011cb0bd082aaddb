/*
 * Ties the lifetime of the engine's non-drawing systems to a Runtime. The systems are held by
 * value; the constructor passes their addresses to the runtime under their frame stages, and the
 * destructor takes them back. The runtime must therefore outlive this object.
 */
#pragma once
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystemUpdater.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

// The engine's frame stages other than drawing, hooked into a runtime for
// as long as this lives: input, trigger contacts, animation and sound.
class EngineSystems {
public:
    explicit EngineSystems(Runtime& runtime) : runtime_(runtime) {
        runtime.AddSystem(FrameStage::Input, &input);
        runtime.AddSystem(FrameStage::AfterFixedStep, &physics);
        runtime.AddSystem(FrameStage::Animation, &animation);
        runtime.AddSystem(FrameStage::Animation, &particles);
        runtime.AddSystem(FrameStage::Tweens, &tweens);
        runtime.AddSystem(FrameStage::Audio, &audio);
    }
    // This body runs before the members are destroyed, so each pointer is withdrawn while its
    // system still exists.
    ~EngineSystems() {
        runtime_.RemoveSystem(&input);
        runtime_.RemoveSystem(&physics);
        runtime_.RemoveSystem(&animation);
        runtime_.RemoveSystem(&particles);
        runtime_.RemoveSystem(&tweens);
        runtime_.RemoveSystem(&audio);
    }
    // A copy would hold systems that were never added to the runtime.
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    InputSystem input;
    PhysicsSystem physics;
    AnimationSystem animation;
    ParticleSystemUpdater particles;
    TweenSystem tweens;
    AudioSystem audio;

private:
    Runtime& runtime_;
};

}  // namespace eng
