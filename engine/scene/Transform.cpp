#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// point' = (a x + c y + tx, b x + d y + ty)
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Then(const Affine& local) const {  // this * local
        return {a * local.a + c * local.b, b * local.a + d * local.b,        a * local.c + c * local.d,
                b * local.c + d * local.d, a * local.tx + c * local.ty + tx, b * local.tx + d * local.ty + ty};
    }
    Vec2 ApplyInverse(Vec2 p) const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {0, 0};
        const float x = p.x - tx, y = p.y - ty;
        return {(d * x - c * y) / det, (-b * x + a * y) / det};
    }
};

Affine LocalMatrix(const Transform& t) {
    const float r = t.localRotation * kDegToRad;
    // Most objects are not turned: cos(0) is 1 and sin(±0) is ±0, exactly.
    const float cs = r == 0 ? 1.0f : std::cos(r), sn = r == 0 ? r : std::sin(r);
    return {cs * t.localScale.x, sn * t.localScale.x, -sn * t.localScale.y,
            cs * t.localScale.y, t.localPosition.x,   t.localPosition.y};
}

Affine WorldMatrix(const Transform* t) {
    if (!t) return {};
    return WorldMatrix(t->parent()).Then(LocalMatrix(*t));
}

float WorldZ(const Transform* t) {
    return t ? t->localPosition.z + WorldZ(t->parent()) : 0.0f;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject().SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

Vec3 Transform::position() const {
    const Vec2 p = WorldMatrix(parent()).Apply(localPosition.xy());
    return {p.x, p.y, WorldZ(parent()) + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const Vec2 p = WorldMatrix(parent()).ApplyInverse(world.xy());
    localPosition = {p.x, p.y, world.z - WorldZ(parent())};
}

float Transform::rotation() const {
    float r = localRotation;
    for (const Transform* p = parent(); p; p = p->parent())
        r += p->localRotation;
    return r;
}

Vec2 Transform::lossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    for (const Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale.x;
        s.y *= p->localScale.y;
    }
    return s;
}

Transform::Pose Transform::WorldPose() const {
    // Deeper trees are rare enough to take the three walks.
    constexpr int kMaxDepth = 32;
    const Transform* chain[kMaxDepth];
    int depth = 0;
    for (const Transform* p = parent(); p; p = p->parent()) {
        if (depth == kMaxDepth) return {position(), rotation(), lossyScale()};
        chain[depth++] = p;
    }
    // Each sum and product in the order the single answers take.
    Pose pose;
    pose.rotation = localRotation;
    pose.lossyScale = {localScale.x, localScale.y};
    for (int i = 0; i < depth; ++i) {
        pose.rotation += chain[i]->localRotation;
        pose.lossyScale.x *= chain[i]->localScale.x;
        pose.lossyScale.y *= chain[i]->localScale.y;
    }
    Affine world;
    float z = 0;
    for (int i = depth - 1; i >= 0; --i) {
        world = world.Then(LocalMatrix(*chain[i]));
        z = chain[i]->localPosition.z + z;
    }
    const Vec2 p = world.Apply(localPosition.xy());
    pose.position = {p.x, p.y, z + localPosition.z};
    return pose;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    return WorldMatrix(this).Apply(local);
}
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    return WorldMatrix(this).ApplyInverse(world);
}

Transform& Component::transform() const {
    return owner_->transform();
}

}  // namespace eng
