#pragma once
#include "engine/ui/UiAffine.h"
#include "engine/ui/UiRect.h"

namespace eng {

// Where an interface element is and what the canvas groups above it allow,
// worked out top-down from its canvas.
struct UiNode {
    // Local coordinates (canvas units, y up, origin at the element's pivot)
    // to screen pixels (origin top-left, y down).
    UiAffine toScreen;
    UiRect rect;  // the element's rectangle in its local coordinates
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace eng
