/*
 * Poses small hand-built skeletons in memory and checks the numbers that come out: bone positions,
 * quads, colours and attachments. MakeArm gives a three-bone arm with two slots, and MakeKeyedArm
 * adds an animation whose keys all use one chosen curve. Tests apply the animation at a given
 * time, or through an AnimationState, and compare with values worked out by hand. Quads are
 * checked by computing each picture point twice, once from the draw's fields and once from the
 * composed maps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace eng {
namespace {

// Only the names and the size are filled in; nothing is read from disk.
Sprite FakeSprite(const char* file, Vec2 size) {
    Sprite sprite;
    sprite.assetPath = file;
    sprite.filePath = file;
    sprite.size = size;
    return sprite;
}

AttachmentData MakeAttachment(const char* name, Vec2 position, float rotation, Vec2 pivot, Vec2 size) {
    AttachmentData a;
    a.name = name;
    a.sprite = FakeSprite(name, size);
    a.position = position;
    a.rotation = rotation;
    a.pivot = pivot;
    a.size = size;
    // Derived from the position and rotation set above, so it has to be computed after them and
    // again if either changes.
    a.placement = Affine2::FromPlacement(position, rotation, a.scale);
    return a;
}

// root -> arm (at x 1, turned 90) -> hand (1 along the arm); a box on the
// root and a stick on the hand.
std::shared_ptr<SkeletonData> MakeArm() {
    // The helper already supplies the root as bone 0, so the arm becomes 1 and the hand 2. The
    // parent indices below depend on that order.
    auto data = test::MakeSkeleton({});
    BoneData arm;
    arm.name = "arm";
    arm.parent = 0;
    arm.position = {1, 0};
    arm.rotation = 90;
    data->bones.push_back(arm);
    BoneData hand;
    hand.name = "hand";
    hand.parent = 1;
    hand.position = {1, 0};
    data->bones.push_back(hand);
    data->attachments.push_back(MakeAttachment("box", {0, 0}, 0, {0.5f, 0}, {2, 1}));
    data->attachments.push_back(MakeAttachment("stick", {0.5f, 0}, 30, {0.25f, 0.75f}, {1, 0.5f}));
    data->slots.push_back({"body", 0, 0, Color{}});
    // The numbers are the bone and the attachment: the hand, and the stick.
    data->slots.push_back({"tip", 2, 1, Color{1, 0, 0, 0.5f}});
    return data;
}

// Where a point of the picture (u right, v down, both 0..1) lands, the way
// the render queue lays a quad out.
Vec2 PicturePointOnQuad(const SpriteDraw& d, float u, float v) {
    // Finds where on the quad the picture point ends up: with flipX, the picture's left edge (u =
    // 0) lies on the quad's right edge (fx = 1).
    const float fx = d.flipX ? 1 - u : u;
    const float fy = d.flipY ? 1 - v : v;
    // Picture v runs down while the quad's y runs up, hence the 1 - fy.
    const Vec2 local{(fx - d.pivot.x) * d.size.x, (1 - fy - d.pivot.y) * d.size.y};
    const float r = d.rotationDeg * kDegToRad;
    return d.position +
           Vec2{local.x * std::cos(r) - local.y * std::sin(r), local.x * std::sin(r) + local.y * std::cos(r)};
}

// The same point by composing the maps directly.
Vec2 PicturePointByMaps(const Affine2& toPicture, const AttachmentData& a, float u, float v) {
    // No flips here: a mirroring is already part of the map, which is what makes this an
    // independent check of the draw's flags.
    return toPicture.Apply({(u - a.pivot.x) * a.size.x, (1 - v - a.pivot.y) * a.size.y});
}

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST(SkeletonPose, ChildBonesFollowTheirParents) {
    auto data = MakeArm();
    Skeleton skeleton(*data);
    skeleton.bones()[0].rotation = 90;
    skeleton.bones()[0].scale = {2, 2};
    // Brings the world maps in line with the local values changed above; the checks read only the
    // world maps.
    skeleton.UpdateWorldTransform();
    // Root turned 90 and doubled: arm at (0, 2), pointing along -x; hand 2 further.
    ExpectNear(skeleton.bones()[1].world.origin(), {0, 2}, "arm");
    ExpectNear(skeleton.bones()[2].world.origin(), {-2, 2}, "hand");
}

TEST(SkeletonPose, QuadsMatchThePicturesPlacementEvenMirrored) {
    auto data = MakeArm();
    Skeleton skeleton(*data);
    // Leaves the stick at an odd angle: 90 - 50 from the bones and 30 of its own make 70 degrees,
    // so a wrong sign or order of turns shows.
    skeleton.bones()[2].rotation = -50;
    skeleton.UpdateWorldTransform();
    struct Case {
        const char* name;
        Affine2 toWorld;
    };
    // Both scales of a case have the same magnitude. A quad has an angle, a size and flips but no
    // shear, and uneven scaling of the turned stick would need one.
    const Case cases[] = {
        {"plain", Affine2::FromPlacement({3, -1}, 0, {1, 1})},
        {"mirrored", Affine2::FromPlacement({3, -1}, 0, {-1, 1})},
        {"mirrored, turned, scaled", Affine2::FromPlacement({0.5f, 2}, 25, {-0.6f, 0.6f})},
        {"upside down", Affine2::FromPlacement({0, 0}, 10, {1, -1})},
    };
    for (const Case& c : cases) {
        Skeleton::DrawSettings settings;
        settings.toWorld = c.toWorld;
        std::vector<SpriteDraw> draws;
        skeleton.BuildDrawList(settings, draws);
        ASSERT_EQ(draws.size(), 2u);
        for (size_t slot = 0; slot < 2; ++slot) {
            const AttachmentData& a = data->attachments[size_t(data->slots[slot].attachment)];
            // Read from right to left: picture to bone, bone to skeleton, skeleton to world.
            const Affine2 m = c.toWorld * skeleton.bones()[size_t(data->slots[slot].bone)].world * a.placement;
            // Three corners fix the whole map; the fourth point lies off-centre inside the
            // picture.
            for (Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0.3f, 0.8f}}) {
                ExpectNear(PicturePointOnQuad(draws[slot], uv.x, uv.y), PicturePointByMaps(m, a, uv.x, uv.y),
                           std::string(c.name) + ", slot " + std::to_string(slot));
            }
        }
    }
}

TEST(SkeletonPose, SlotsDrawInOrderTintedAndHiddenWhenEmptyOrClear) {
    auto data = MakeArm();
    Skeleton skeleton(*data);
    Skeleton::DrawSettings settings;
    settings.tint = {1, 1, 1, 0.5f};
    settings.sortingLayer = 3;
    settings.firstOrder = 10;
    std::vector<SpriteDraw> draws;
    skeleton.BuildDrawList(settings, draws);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].order, 10);
    EXPECT_EQ(draws[1].order, 11);
    EXPECT_EQ(draws[1].sortingLayer, 3);
    EXPECT_EQ(draws[1].svgPath, "stick");
    // The slot's colour times the tint: alpha 0.5 * 0.5 = 0.25.
    EXPECT_EQ(draws[1].color, (Color{1, 0, 0, 0.25f}));

    // Two separate reasons to skip a slot, one for each: no attachment, and an alpha of zero.
    skeleton.slots()[0].attachment = -1;
    skeleton.slots()[1].color.a = 0;
    draws.clear();
    skeleton.BuildDrawList(settings, draws);
    EXPECT_TRUE(draws.empty());
}

// The arm turns by keys; the tip slot changes colour and hides.
std::shared_ptr<SkeletonData> MakeKeyedArm(Curve curve) {
    auto data = MakeArm();
    Animation animation = test::MakeAnimation("swing", 2.0f);
    BoneTimelines arm;
    arm.bone = 1;
    // A key's curve shapes the span up to the next key, so the last key's is left at the default.
    // Angles add to the setup pose: 40 on top of the arm's 90 gives 130.
    arm.rotate = {{0.5f, 0, curve}, {1.5f, 40, {}}};
    arm.translate = {{0, {0, 0}, curve}, {1, {2, -4}, {}}};
    arm.scale = {{0, {1, 1}, curve}, {1, {3, 0.5f}, {}}};
    animation.bones.push_back(arm);
    SlotTimelines tip;
    tip.slot = 1;
    tip.color = {{0, Color{0, 0, 0, 0}, curve}, {1, Color{1, 1, 1, 1}, {}}};
    // Shows the box from 0.5 s and nothing from 1.5 s; before the first key the slot keeps the
    // stick of its setup pose.
    tip.attachment = {{0.5f, 0}, {1.5f, -1}};
    animation.slots.push_back(tip);
    data->animations.push_back(animation);
    return data;
}

TEST(SkeletonPose, KeysBlendLinearlySteppedOrAlongACurve) {
    // CSS's "ease" passes 0.8024 at half time.
    struct Case {
        const char* name;
        Curve curve;
        float halfway;
    };
    const Case cases[] = {
        {"linear", {}, 0.5f},
        {"stepped", {Curve::Kind::Stepped}, 0.0f},
        {"ease", Curve::Bezier(0.25f, 0.1f, 0.25f, 1.0f), 0.8024034f},
        {"symmetric ease-in-out", Curve::Bezier(0.42f, 0, 0.58f, 1), 0.5f},
    };
    for (const Case& c : cases) {
        auto data = MakeKeyedArm(c.curve);
        Skeleton skeleton(*data);
        data->animations[0].Apply(skeleton, 1.0f);  // halfway between the rotate keys
        // The rotate keys span 0.5 to 1.5, so 1.0 is their middle: 110 for linear, still 90 for
        // stepped, about 122.1 for ease.
        EXPECT_NEAR(skeleton.bones()[1].rotation, 90 + 40 * c.halfway, 1e-3f) << c.name;
        // Clears what the first Apply left behind, so the values below come from the second alone.
        skeleton.SetToSetupPose();
        data->animations[0].Apply(skeleton, 0.5f);  // halfway for the others
        // Translation adds to the setup position (1, 0), so linear gives x = 1 + 1 = 2 and y = -2.
        EXPECT_NEAR(skeleton.bones()[1].position.x, 1 + 2 * c.halfway, 1e-4f) << c.name;
        EXPECT_NEAR(skeleton.bones()[1].position.y, -4 * c.halfway, 1e-4f) << c.name;
        EXPECT_NEAR(skeleton.bones()[1].scale.x, 1 + 2 * c.halfway, 1e-4f) << c.name;
        EXPECT_NEAR(skeleton.slots()[1].color.a, c.halfway, 1e-4f) << c.name;
    }
}

TEST(SkeletonPose, TimelinesHoldTheirEndsAndSwapAttachmentsOnTheKey) {
    auto data = MakeKeyedArm({});
    Skeleton skeleton(*data);
    struct Case {
        float time, rotation;
        int attachment;
    };
    // Before 0.5 the first key's angle holds, after 1.5 the last one's. At 1.49 the turn is 0.99 *
    // 40 = 39.6. Attachments do not blend: they change exactly on the key, as 0.49 against 0.5
    // shows.
    const Case cases[] = {{0.0f, 90, 1},      {0.49f, 90, 1},  {0.5f, 90, 0},
                          {1.49f, 129.6f, 0}, {1.5f, 130, -1}, {2.0f, 130, -1}};
    for (const Case& c : cases) {
        skeleton.SetToSetupPose();
        data->animations[0].Apply(skeleton, c.time);
        EXPECT_NEAR(skeleton.bones()[1].rotation, c.rotation, 1e-3f) << "at " << c.time;
        EXPECT_EQ(skeleton.slots()[1].attachment, c.attachment) << "at " << c.time;
    }
}

TEST(SkeletonPose, AStateStillInItsDelayShowsItsFirstFrame) {
    auto data = MakeKeyedArm({});
    Skeleton skeleton(*data);
    AnimationState state(data);
    auto entry = state.SetAnimation("swing", false);
    // Set on the entry after the animation was started, but before any time has passed.
    entry->delay = 1;
    state.Update(0.5f);
    // A value that no key gives, so the check below proves that Apply writes the first frame even
    // though the delay has half a second left.
    skeleton.bones()[1].rotation = 7;
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.bones()[1].rotation, 90);
    state.Update(1.5f);  // 1 s into the animation
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.bones()[1].rotation, 110, 1e-3f);
    state.ClearTrack();
    state.Apply(skeleton);
    // At 1 s the key at 0.5 had put the box (0) here, so the stick (1) shows that applying an
    // empty state resets the pose.
    EXPECT_EQ(skeleton.slots()[1].attachment, 1) << "back to the setup pose";
}

}  // namespace
}  // namespace eng
