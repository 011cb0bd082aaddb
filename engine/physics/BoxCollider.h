#pragma once
#include <array>

#include "engine/physics/Collider.h"

namespace eng {

// A rectangle of `size` centred on the offset. Turned by a whole quarter turn
// it stays an axis-aligned box; turned by any other angle the queries treat
// it as a four-sided polygon.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    static constexpr auto fields = std::tuple_cat(Collider::fields, std::tuple{
                                                                        Field{"size", &BoxCollider::size},
                                                                    });

    WorldShape BuildWorldShape() const override;

private:
    mutable std::array<DVec2, 4> corners_;
};

}  // namespace eng
