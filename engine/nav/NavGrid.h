#pragma once
#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// The navigation grid the monsters find their paths on. It is re-centred on
// the room the player is in and scanned again.
class NavGrid : public Behaviour {
public:
    Vec2 center;
    Vec2Int cellCount{48, 12};
    float cellSize = 0.5f;

    static constexpr auto fields = std::tuple{
        Field{"center", &NavGrid::center},
        Field{"cellCount", &NavGrid::cellCount},
        Field{"cellSize", &NavGrid::cellSize},
    };

    // Rebuilds the grid around `center`.
    void Scan();
    int scanCount() const { return scanCount_; }
    Vec2 scannedCenter() const { return scannedCenter_; }

private:
    int scanCount_ = 0;
    Vec2 scannedCenter_;
};

}  // namespace eng
