#pragma once

// Registers every game component, data asset type and scene-callable
// operation with the engine. Idempotent.
void RegisterGameTypes();
