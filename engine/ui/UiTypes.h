#pragma once

namespace eng {
// Registers the interface's component types with the scene loader. Idempotent.
void RegisterUiTypes();
}  // namespace eng
