#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// Base of the 2D colliders. While enabled on an active object a collider
// takes part in the physics queries and trigger contacts; its layer is its
// object's layer.
//
// The world shape is the local shape moved by `offset`, scaled by the
// object's world scale (absolute values: a flipped object does not mirror its
// collider), turned by the object's world rotation and placed at its world
// position. It is worked out again at every query, so moving the object or
// changing a field takes effect at once.
class Collider : public Behaviour {
public:
    Vec2 offset;
    bool isTrigger = false;

    static constexpr auto fields = std::tuple{
        Field{"offset", &Collider::offset},
        Field{"isTrigger", &Collider::isTrigger},
    };

    ~Collider() override;
    // Derived colliders that override these must call them.
    void OnEnable() override;
    void OnDisable() override;

    int layer() const { return gameObject().layer; }
    // The world shape's axis-aligned bounds, as it is now.
    Bounds bounds() const;
    // The world shape as it is now. Polygon points stay owned by this
    // collider and valid until the next call.
    virtual WorldShape BuildWorldShape() const = 0;

protected:
    // The object's world placement with the offset applied.
    struct Placement {
        DVec2 origin;  // the object's world position
        DVec2 offset;
        DVec2 scale{1, 1};
        double sine = 0, cosine = 1;
        // A point of the collider's local shape (relative to the offset), in world space.
        DVec2 Apply(Vec2 local) const {
            const DVec2 p{(offset.x + local.x) * scale.x, (offset.y + local.y) * scale.y};
            return {origin.x + cosine * p.x - sine * p.y, origin.y + sine * p.x + cosine * p.y};
        }
        bool quarterTurn() const { return sine == 0 || cosine == 0; }
    };
    Placement WorldPlacement() const;

private:
    friend class PhysicsWorld;
    friend class TriggerContacts;
    uint64_t serial_ = 0;  // non-zero while registered with the physics world
};

}  // namespace eng
