#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A disc of `radius` centred on the offset. An unevenly scaled object keeps a
// round collider: the radius takes the larger of the two scales.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    static constexpr auto fields = std::tuple_cat(Collider::fields, std::tuple{
                                                                        Field{"radius", &CircleCollider::radius},
                                                                    });

    WorldShape BuildWorldShape() const override;
};

}  // namespace eng
