#include "engine/particles/ParticleSystemUpdater.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace eng {
namespace {

// Only a runtime that renders into a backend taking no draws (a headless run)
// never shows a particle; without a render system something may still read them.
bool NothingIsDrawn(const Runtime& runtime) {
    bool rendered = false;
    for (FrameSystem* system : runtime.SystemsOf(FrameStage::Render)) {
        auto* render = dynamic_cast<RenderSystem*>(system);
        if (!render) continue;
        if (render->backend().WantsDraws()) return false;
        rendered = true;
    }
    return rendered;
}

}  // namespace

void ParticleSystemUpdater::Run(Runtime& runtime) {
    const float seconds = runtime.time().deltaTime();
    const auto motion = NothingIsDrawn(runtime) ? ParticleSystem::Motion::AgeOnly : ParticleSystem::Motion::Move;
    // Advancing runs no game code, so the live list cannot change under us.
    for (ParticleSystem* system : ParticleSystem::Live())
        system->Advance(seconds, motion);
}

}  // namespace eng
