#pragma once

namespace eng {
// Registers the skeletal animation component types with the scene loader.
void RegisterAnimTypes();
}  // namespace eng
