#pragma once

namespace eng {
// Registers the engine's component types with the scene loader. Idempotent.
void RegisterEngineTypes();
}  // namespace eng
