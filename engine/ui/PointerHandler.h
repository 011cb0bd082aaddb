#pragma once
#include "engine/scene/FieldIO.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

// Base of what reacts to the pointer. The EventSystem finds the topmost
// raycast target under a pointer going down and gives the press to the
// nearest enabled handler on that object or above it (up to its canvas).
// That handler then gets the pointer's drags and its release wherever they
// happen; OnPointerClick follows OnPointerUp when the pointer is released
// over the same handler. Dragging begins once the pointer has moved the
// drag threshold away from where it went down (at once for handlers that
// say so), with OnBeginDrag, then OnDrag for every move; OnEndDrag comes
// after the release. Override only what is needed.
class PointerHandler : public Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // False: drags start with the first move (sliders, joysticks).
    virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace eng
