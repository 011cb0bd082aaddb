#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

// An area bounded by `points` (relative to the offset), taken as a closed
// outline: the last point joins the first. Convex and concave outlines both
// work, in either winding; the outline must not cross itself. Fewer than
// three points make no shape, which no query hits.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

    static constexpr auto fields = std::tuple_cat(Collider::fields, std::tuple{
                                                                        Field{"points", &PolygonCollider::points},
                                                                    });

    WorldShape BuildWorldShape() const override;

private:
    mutable std::vector<DVec2> world_;
};

}  // namespace eng
