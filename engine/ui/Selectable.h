#pragma once
#include "engine/ui/PointerHandler.h"

namespace eng {

// Base of the controls (Button, Toggle, Slider): a pointer handler that can
// be switched off. A control that is not interactable still takes the
// pointer (it does not let presses through to what lies behind) but does
// nothing with it.
class Selectable : public PointerHandler {
public:
    bool interactable = true;

    static constexpr auto fields = std::tuple{Field{"interactable", &Selectable::interactable}};

    // Its own flag, enabled on an active object, and no CanvasGroup above it
    // with interactable off.
    bool IsInteractable() const;
};

}  // namespace eng
