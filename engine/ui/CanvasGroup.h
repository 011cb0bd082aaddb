#pragma once
#include "engine/scene/FieldIO.h"

namespace eng {

// Fades and gates a whole branch of the interface: alpha multiplies the
// alpha of everything drawn on this object and under it; with interactable
// off no control under it reacts; with blocksRaycasts off the pointer
// passes through everything under it. Nested groups combine. A disabled
// group does nothing.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static constexpr auto fields = std::tuple{
        Field{"alpha", &CanvasGroup::alpha},
        Field{"interactable", &CanvasGroup::interactable},
        Field{"blocksRaycasts", &CanvasGroup::blocksRaycasts},
    };
};

}  // namespace eng
