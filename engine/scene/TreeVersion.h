#pragma once
#include <cstdint>

namespace eng {

// A count that moves whenever anything a scene search can see changes: an
// object made, moved, shown, hidden or destroyed, a component added, a scene
// loaded or unloaded. Searches keep their answer while it stands still.
// Templates (objects in no scene) are never searched, so building them
// leaves it be.
class TreeVersion {
public:
    static uint64_t Now() { return now_; }
    static void Bump() { ++now_; }

private:
    static inline uint64_t now_ = 1;
};

}  // namespace eng
