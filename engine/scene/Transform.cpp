/*
 * Works out world poses from the local fields and keeps them until they no longer hold. KeptPose
 * checks from the root down: a kept pose is reused while its local values match bit for bit and
 * the parent's stamp is unchanged, otherwise Keep computes it under a new stamp. The new stamp
 * makes the children's kept poses fail their own check, so nothing has to notify them. An open
 * StillScope skips the check for poses already checked since it opened.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <cstring>

#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// point' = (a x + c y + tx, b x + d y + ty)
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // For a parent at (10, 0) turned 90 degrees (a 0, b 1, c -1, d 0) and a child at local (2, 0),
    // tx is 0*2 - 1*0 + 10 = 10 and ty is 1*2 + 0*0 + 0 = 2.
    Affine Then(const Affine& local) const {  // this * local
        return {a * local.a + c * local.b, b * local.a + d * local.b,        a * local.c + c * local.d,
                b * local.c + d * local.d, a * local.tx + c * local.ty + tx, b * local.tx + d * local.ty + ty};
    }
    Vec2 ApplyInverse(Vec2 p) const {
        const float det = a * d - b * c;
        // A scale of 0 on an axis flattens the matrix and leaves nothing to divide by; the answer
        // is then the origin.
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

// Keep writes the six numbers in this same order.
Affine FromKept(const float (&m)[6]) {
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

// Bit for bit: 0 and -0 give different poses.
bool SameBits(float a, float b) {
    uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// Stamps are never reused, so a kept parent stamp cannot match an object
// made later at the same address.
uint64_t lastStamp = 0;
// The open still scope, 0 for none; like stamps, never reused.
uint64_t openScope = 0;
uint64_t lastScope = 0;

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject().SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

// localScale.z is left out because no kept value is made from it.
bool Transform::LocalsAsKept() const {
    const Locals& k = kept_.locals;
    return SameBits(localPosition.x, k.x) && SameBits(localPosition.y, k.y) && SameBits(localPosition.z, k.z) &&
           SameBits(localRotation, k.rotation) && SameBits(localScale.x, k.scaleX) && SameBits(localScale.y, k.scaleY);
}

const Transform::Kept& Transform::KeptPose() const {
    if (openScope != 0 && kept_.checkedIn == openScope) return kept_;
    const Transform* p = parent();
    const Kept* up = p ? &p->KeptPose() : nullptr;
    // Outside a scope this stores 0, which the test above never takes as checked.
    kept_.checkedIn = openScope;
    if (kept_.stamp != 0 && kept_.parent == p && kept_.parentStamp == (up ? up->stamp : 0) && LocalsAsKept())
        return kept_;
    return Keep(p, up);
}

const Transform::Kept& Transform::Keep(const Transform* p, const Kept* up) const {
    // The same sums and products, in the same order, as walking the tree.
    const Affine parentWorld = up ? FromKept(up->world) : Affine{};
    const Affine world = parentWorld.Then(LocalMatrix(*this));
    const Vec2 xy = parentWorld.Apply(localPosition.xy());
    const float parentZ = up ? up->worldZ : 0.0f;
    Pose pose;
    pose.position = {xy.x, xy.y, parentZ + localPosition.z};
    pose.rotation = localRotation;
    pose.lossyScale = {localScale.x, localScale.y};
    // Sums from this object upward without wrapping: 270 degrees under a parent at 180 gives 450.
    // lossyScale multiplies axis by axis and takes no account of turned parents.
    for (const Transform* a = p; a; a = a->parent()) {
        pose.rotation += a->localRotation;
        pose.lossyScale.x *= a->localScale.x;
        pose.lossyScale.y *= a->localScale.y;
    }

    // Counting starts at 1, which leaves 0 free to mean nothing kept or no parent.
    kept_.stamp = ++lastStamp;
    kept_.parentStamp = up ? up->stamp : 0;
    kept_.parent = p;
    kept_.locals = {localPosition.x, localPosition.y, localPosition.z, localRotation, localScale.x, localScale.y};
    kept_.world[0] = world.a, kept_.world[1] = world.b, kept_.world[2] = world.c;
    kept_.world[3] = world.d, kept_.world[4] = world.tx, kept_.world[5] = world.ty;
    kept_.worldZ = localPosition.z + parentZ;
    kept_.pose = pose;
    return kept_;
}

Vec3 Transform::position() const {
    return KeptPose().pose.position;
}

// Takes the world point back into the parent's space: under a parent at (10, 0) with scale 2, (14,
// 6) becomes (2, 3), while z is only shifted. The kept pose is left alone; the next check sees the
// changed local values.
void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    const Kept* up = p ? &p->KeptPose() : nullptr;
    const Vec2 local = (up ? FromKept(up->world) : Affine{}).ApplyInverse(world.xy());
    localPosition = {local.x, local.y, world.z - (up ? up->worldZ : 0.0f)};
}

float Transform::rotation() const {
    return KeptPose().pose.rotation;
}

Vec2 Transform::lossyScale() const {
    return KeptPose().pose.lossyScale;
}

Transform::Pose Transform::WorldPose() const {
    return KeptPose().pose;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    return FromKept(KeptPose().world).Apply(local);
}
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    return FromKept(KeptPose().world).ApplyInverse(world);
}

// Just the outermost scope finds openScope at 0 and takes a number, and so just that one closes
// it.
Transform::StillScope::StillScope() : opened_(openScope == 0) {
    if (opened_) openScope = ++lastScope;
}

Transform::StillScope::~StillScope() {
    if (opened_) openScope = 0;
}

Transform& Component::transform() const {
    return owner_->transform();
}

}  // namespace eng
