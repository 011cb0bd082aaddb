#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureSlot.h"

namespace eng {

// A skeleton drawn in the world at its object's place: the object's
// position, rotation and scale carry it (a negative x scale mirrors it).
// Its slots draw in its sorting layer at orders sortingOrder,
// sortingOrder + 1, ... one per slot, so other sprites can sit between
// its parts.
//
// The animation advances in the frame's animation stage (AnimationSystem),
// by the game's scaled delta time times `timeScale`; events and
// completions fire there. The pose is worked out when it is next needed
// (drawing, a bone query), so an animation set later in the frame still
// shows in that frame's picture.
//
// The skeleton and its track are built on first use (Awake at the latest),
// when `initialAnimation`, if any, starts playing with `loop`.
class SkeletonAnimation : public Renderer {
public:
    SkeletonDataAsset skeletonData;
    std::string initialAnimation;
    bool loop = true;
    float timeScale = 1;
    Color color;  // tints every slot

    // clang-format off
    static constexpr auto fields = std::tuple_cat(Renderer::fields, std::tuple{
        Field{"skeletonData", &SkeletonAnimation::skeletonData},
        Field{"initialAnimation", &SkeletonAnimation::initialAnimation},
        Field{"loop", &SkeletonAnimation::loop},
        Field{"timeScale", &SkeletonAnimation::timeScale},
        Field{"color", &SkeletonAnimation::color},
    });
    // clang-format on

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderContext& context) override;
    void ReleaseTextures() override {
        for (TextureSlot& texture : textures_)
            texture.Release();
    }

    // Track 0; see AnimationState for what the handle offers.
    std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(std::string_view name, bool loop, float delay = 0);
    AnimationState& state();
    // Posed as of now.
    const Skeleton* skeleton();

    // One frame's advance by `seconds` of game time (timeScale applies).
    void Advance(float seconds);
    // The quads of the current pose, in world units, as Draw submits them.
    void BuildDrawList(std::vector<SpriteDraw>& out);
    // A bone's origin in world units, e.g. the hand that holds an item.
    std::optional<Vec2> BoneWorldPosition(std::string_view bone);

    // Enabled animations on active objects, in the order they were enabled.
    static const std::vector<SkeletonAnimation*>& Live();

private:
    // Builds (or rebuilds, after the data changed) the pose and the track.
    bool EnsureBuilt();
    void UpdatePose();
    Skeleton::DrawSettings WorldSettings() const;

    std::shared_ptr<AnimationState> state_;
    std::unique_ptr<Skeleton> skeleton_;
    const SkeletonData* builtFrom_ = nullptr;
    bool poseDirty_ = true;
    std::vector<SpriteDraw> draws_;  // kept between frames
    std::vector<TextureSlot> textures_;
};

}  // namespace eng
