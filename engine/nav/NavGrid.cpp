#include "engine/nav/NavGrid.h"

namespace eng {

void NavGrid::Scan() {
    scannedCenter_ = center;
    ++scanCount_;
}

}  // namespace eng
