#include "engine/particles/ParticleSystemUpdater.h"

#include "engine/particles/ParticleSystem.h"

namespace eng {

void ParticleSystemUpdater::Run(Runtime& runtime) {
    const float seconds = runtime.time().deltaTime();
    // Advancing runs no game code, so the live list cannot change under us.
    for (ParticleSystem* system : ParticleSystem::Live())
        system->Advance(seconds);
}

}  // namespace eng
