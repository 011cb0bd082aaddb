#pragma once

namespace eng {

// The component "ParticleSystem" and the data asset type "ParticleEmitter".
void RegisterParticleTypes();

}  // namespace eng
