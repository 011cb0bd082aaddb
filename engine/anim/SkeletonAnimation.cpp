#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace eng {

SkeletonAnimation::SkeletonAnimation() : state_(std::make_shared<AnimationState>()) {}

SkeletonAnimation::~SkeletonAnimation() {
    // An Update running further up the stack holds the state; it must see
    // that nothing plays any more.
    state_->ClearTrack();
}

const std::vector<SkeletonAnimation*>& SkeletonAnimation::Live() {
    return LiveOf<SkeletonAnimation>();
}

void SkeletonAnimation::Awake() {
    EnsureBuilt();
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
}

void SkeletonAnimation::OnDisable() {
    Renderer::OnDisable();
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

bool SkeletonAnimation::EnsureBuilt() {
    if (builtFrom_ == skeletonData.get() && (skeleton_ || !skeletonData)) return skeleton_ != nullptr;
    builtFrom_ = skeletonData.get();
    state_->SetData(skeletonData.shared());
    skeleton_ = skeletonData ? std::make_unique<Skeleton>(*skeletonData.get()) : nullptr;
    poseDirty_ = true;
    if (skeleton_ && !initialAnimation.empty()) state_->SetAnimation(initialAnimation, loop);
    return skeleton_ != nullptr;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(std::string_view name, bool loopIt) {
    EnsureBuilt();
    poseDirty_ = true;
    return state_->SetAnimation(name, loopIt);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(std::string_view name, bool loopIt, float delay) {
    EnsureBuilt();
    poseDirty_ = true;
    return state_->AddAnimation(name, loopIt, delay);
}

AnimationState& SkeletonAnimation::state() {
    EnsureBuilt();
    // Whoever holds the state may change the track.
    poseDirty_ = true;
    return *state_;
}

const Skeleton* SkeletonAnimation::skeleton() {
    UpdatePose();
    return skeleton_.get();
}

void SkeletonAnimation::Advance(float seconds) {
    if (!EnsureBuilt()) return;
    // Callbacks may destroy this component outright: hold what the update
    // needs and touch nothing of ours unless we are still alive.
    const std::shared_ptr<Lifetime> life = lifetime();
    const std::shared_ptr<AnimationState> state = state_;
    state->Update(seconds * timeScale);
    if (!life->alive) return;
    poseDirty_ = true;
}

void SkeletonAnimation::UpdatePose() {
    if (!EnsureBuilt() || !poseDirty_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    poseDirty_ = false;
}

Skeleton::DrawSettings SkeletonAnimation::WorldSettings() const {
    Skeleton::DrawSettings settings;
    const Transform& t = transform();
    settings.toWorld = Affine2::FromPlacement(t.position().xy(), t.rotation(), t.lossyScale());
    settings.tint = color;
    settings.sortingLayer = sortingLayer.index;
    settings.firstOrder = sortingOrder;
    return settings;
}

void SkeletonAnimation::BuildDrawList(std::vector<SpriteDraw>& out) {
    out.clear();
    UpdatePose();
    if (!skeleton_) return;
    skeleton_->BuildDrawList(WorldSettings(), out);
}

void SkeletonAnimation::Draw(RenderContext& context) {
    BuildDrawList(draws_);
    ApplyMaskAndGroup(draws_);
    // One kept texture per place in the draw list: the same attachments come
    // in the same order frame after frame, and a slot that sees another file
    // or size looks it up again.
    if (textures_.size() < draws_.size()) textures_.resize(draws_.size());
    for (size_t i = 0; i < draws_.size(); ++i) {
        draws_[i].slot = &textures_[i];
        context.queue.Submit(draws_[i]);
    }
}

std::optional<Vec2> SkeletonAnimation::BoneWorldPosition(std::string_view bone) {
    UpdatePose();
    if (!skeleton_) return std::nullopt;
    const int index = skeleton_->data().FindBone(bone);
    if (index < 0) return std::nullopt;
    return WorldSettings().toWorld.Apply(skeleton_->bones()[size_t(index)].world.origin());
}

}  // namespace eng
