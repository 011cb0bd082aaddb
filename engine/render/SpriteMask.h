#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"

namespace eng {

class RenderQueue;

// A convex shape that hides or reveals the world renderers whose
// maskInteraction asks for it (a doorway the character walks into). It
// draws nothing itself.
class SpriteMask : public Behaviour {
public:
    // The outline in the object's local space, either winding; at most 16
    // points. The object's transform places it in the world.
    std::vector<Vec2> points;

    static constexpr auto fields = std::tuple{
        Field{"points", &SpriteMask::points},
    };

    void OnEnable() override;
    void OnDisable() override;

    // Hands the world outline to the queue for this frame. An outline that
    // is not a convex shape of 3..16 points is skipped, and said once.
    void SubmitTo(RenderQueue& queue);

    // The enabled masks, in the order they were enabled.
    static const std::vector<SpriteMask*>& Live();

private:
    bool warned_ = false;
};

// Registers SpriteMask and SortingGroup.
void RegisterMaskTypes();

}  // namespace eng
