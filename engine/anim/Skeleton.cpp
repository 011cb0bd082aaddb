#include "engine/anim/Skeleton.h"

#include <cmath>

namespace eng {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Turns the map of a quad into what a SpriteDraw can say: position of the
// pivot, a rotation, a size and a horizontal flip.
void PlaceQuad(const Affine2& m, const AttachmentData& attachment, SpriteDraw& draw) {
    const float det = m.Determinant();
    const bool mirrored = det < 0;
    // A mirrored map is R(angle) * diag(-sx, sy): read the angle off the
    // negated first column so that the flip is horizontal.
    const float colX = mirrored ? -m.a : m.a;
    const float colY = mirrored ? -m.c : m.c;
    const float scaleX = std::sqrt(colX * colX + colY * colY);
    const float scaleY = scaleX > 0 ? std::fabs(det) / scaleX : 0;
    draw.position = m.origin();
    draw.rotationDeg = std::atan2(colY, colX) * kRadToDeg;
    draw.size = {attachment.size.x * scaleX, attachment.size.y * scaleY};
    draw.flipX = mirrored;
    // The quad's pivot is measured from its left edge; a mirrored picture
    // keeps the same point under the pivot from the other side.
    draw.pivot = {mirrored ? 1 - attachment.pivot.x : attachment.pivot.x, attachment.pivot.y};
}

}  // namespace

Skeleton::Skeleton(const SkeletonData& data) : data_(&data), bones_(data.bones.size()), slots_(data.slots.size()) {
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& setup = data_->bones[i];
        bones_[i].position = setup.position;
        bones_[i].rotation = setup.rotation;
        bones_[i].scale = setup.scale;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = data_->slots[i].color;
        slots_[i].attachment = data_->slots[i].attachment;
    }
}

void Skeleton::UpdateWorldTransform() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        const Affine2 local = Affine2::FromPlacement(bone.position, bone.rotation, bone.scale);
        const int parent = data_->bones[i].parent;
        bone.world = parent < 0 ? local : bones_[size_t(parent)].world * local;
    }
}

void Skeleton::BuildDrawList(const DrawSettings& settings, std::vector<SpriteDraw>& out) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.attachment < 0) continue;
        const Color color = Multiply(slot.color, settings.tint);
        if (color.a <= 0) continue;
        const AttachmentData& attachment = data_->attachments[size_t(slot.attachment)];
        const Affine2 m = settings.toWorld * bones_[size_t(data_->slots[i].bone)].world * attachment.placement;
        SpriteDraw draw;
        draw.svgPath = attachment.sprite.filePath;
        PlaceQuad(m, attachment, draw);
        draw.color = color;
        draw.sortingLayer = settings.sortingLayer;
        draw.order = settings.firstOrder + int(i);
        out.push_back(draw);
    }
}

}  // namespace eng
