/*
 * Ties the particle component and the emitter data asset to the names they are registered under.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterParticleTypes() {
    RegisterComponent<ParticleSystem>("ParticleSystem");
    AssetLibrary::RegisterDataType<ParticleEmitter>("ParticleEmitter");
}

}  // namespace eng
