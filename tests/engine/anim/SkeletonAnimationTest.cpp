/*
 * Steps a game runtime frame by frame and checks when skeleton components fire their events and
 * what they draw. The fixture registers the types, puts an AnimationSystem into the animation
 * stage and builds one skeleton data object for its components to share. Handlers on each
 * component's state write lines such as "30 a mid" (frame, object, event) to a log, so a test can
 * compare a whole sequence at once. The expected numbers rest on 60 frames to a second: an event
 * at 0.5 s falls on frame 30.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

namespace eng {
namespace {

// Skeletons on objects of a running game, advanced by the animation stage.
class SkeletonInTheFrame : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimTypes();
        runtime.AddSystem(FrameStage::Animation, &system);
        data = test::MakeSkeleton({
            test::MakeAnimation("loop", 1.0f, {{"start", 0.0f}, {"mid", 0.5f}}),
            test::MakeAnimation("other", 1.0f, {{"begin", 0.0f}}),
        });
    }
    // The handlers are attached before the caller can start an animation, so the log also catches
    // events at time 0. They hold the name by value, because the parameter is gone by the time
    // they run.
    SkeletonAnimation& AddSkeleton(const std::string& name) {
        GameObject& object = runtime.CreateObject(name);
        auto& animation = object.AddComponent<SkeletonAnimation>();
        animation.skeletonData.Set(data, "skeletons/test");
        animation.state().Event.Add([this, name](TrackEntry&, const SkeletonEvent& e) { Note(name + " " + e.name); });
        animation.state().Complete.Add(
            [this, name](TrackEntry& entry) { Note(name + " " + entry.animationName() + ".complete"); });
        return animation;
    }
    void Note(const std::string& what) { log.push_back(std::to_string(runtime.time().frameCount()) + " " + what); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.Step(0);
    }

    // Declared before the runtime, whose initialiser takes the folder's root.
    ContentFolder content;
    Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};
    AnimationSystem system;
    std::shared_ptr<SkeletonData> data;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(SkeletonInTheFrame, AdvancesByGameTimeTimesItsTimeScale) {
    SkeletonAnimation& a = AddSkeleton("a");
    a.SetAnimation("loop", true);
    SkeletonAnimation& b = AddSkeleton("b");
    b.timeScale = 2;
    b.SetAnimation("loop", true);
    Frames(60);
    // At twice the speed b reaches "mid" (0.5 s) after 0.25 s, on frame 15, and wraps on frame 30.
    // A wrap logs the completion first and then the "start" event at time 0 of the next round,
    // both in the same frame. Within a frame a comes before b, the order they were created in.
    EXPECT_EQ(log, (Log{"1 a start", "1 b start", "15 b mid", "30 a mid", "30 b loop.complete", "30 b start",
                        "45 b mid", "60 a loop.complete", "60 a start", "60 b loop.complete", "60 b start"}));
}

TEST_F(SkeletonInTheFrame, InitialAnimationStartsOnItsOwnAndInactiveObjectsStandStill) {
    GameObject& object = runtime.CreateObject("idle");
    // The object is inactive while its fields are filled in, so the activation below already finds
    // the data and the animation's name.
    object.SetActive(false);
    auto& animation = object.AddComponent<SkeletonAnimation>();
    animation.skeletonData.Set(data, "skeletons/test");
    animation.initialAnimation = "loop";
    object.SetActive(true);
    // No frame has run yet: activation alone must have started the animation.
    ASSERT_NE(animation.state().current(), nullptr);
    EXPECT_EQ(animation.state().current()->animationName(), "loop");
    Frames(30);
    object.SetActive(false);
    Frames(30);
    // Only the 30 active frames count, 30 / 60 = 0.5 s; had the inactive ones counted too, this
    // would be 1.
    EXPECT_NEAR(animation.state().current()->trackTime(), 0.5, 1e-5);
}

TEST_F(SkeletonInTheFrame, ACompleteCallbackMaySetTheNextAnimation) {
    SkeletonAnimation& a = AddSkeleton("a");
    auto entry = a.SetAnimation("loop", false);
    // Replaces the track from inside the state's own update. "loop" ends on frame 60, and the new
    // animation's event at time 0 follows one frame later, on 61.
    entry->complete = [&a](TrackEntry&) { a.SetAnimation("other", true); };
    Frames(61);
    EXPECT_EQ(log, (Log{"1 a start", "30 a mid", "60 a loop.complete", "61 a begin"}));
}

TEST_F(SkeletonInTheFrame, ACompleteCallbackMayDestroyItsObjectLaterOrAtOnce) {
    for (bool immediately : {false, true}) {
        log.clear();
        // The runtime is kept across both rounds, so the expected frame is counted from the
        // present one: 60 in the first round, 180 in the second, after 120 frames.
        const std::string end = std::to_string(runtime.time().frameCount() + 60);
        SkeletonAnimation& doomed = AddSkeleton("doomed");
        SkeletonAnimation& bystander = AddSkeleton("bystander");
        // The Ref turns false once its object is destroyed, which the check after the frames
        // relies on.
        Ref<GameObject> object(&doomed.gameObject());
        GameObject* victim = &bystander.gameObject();
        auto entry = doomed.SetAnimation("loop", true);
        entry->complete = [this, object, victim, immediately](TrackEntry&) {
            if (immediately) {
                runtime.DestroyImmediate(object.get());
                runtime.DestroyImmediate(victim);  // not yet advanced this frame
            } else {
                runtime.Destroy(object.get());
            }
        };
        bystander.SetAnimation("other", true);
        Frames(60);
        EXPECT_FALSE(object) << (immediately ? "DestroyImmediate" : "Destroy");
        if (immediately) {
            // With both objects gone in mid-frame, neither the restart of "loop" nor the
            // bystander's own events of that frame may follow.
            EXPECT_EQ(log.back(), end + " doomed loop.complete");
        } else {
            // The bystander outlived this round and would otherwise go on logging into the next
            // one.
            runtime.DestroyImmediate(victim);
            EXPECT_EQ(log.back(), end + " bystander begin") << "a deferred destroy lets the frame finish";
        }
        Frames(60);
    }
}

TEST_F(SkeletonInTheFrame, DrawsItsPoseAtTheObjectsPlaceAndOrder) {
    // A root bone with a 1 x 2 box whose pivot is its bottom-left corner.
    AttachmentData box;
    box.name = "box";
    box.sprite.filePath = "box.svg";
    box.size = {1, 2};
    box.pivot = {0, 0};
    // The data is completed before AddSkeleton hands it to a component. Both slots use bone 0 and
    // attachment 0, so their draws differ only by slot order.
    data->attachments.push_back(box);
    data->slots.push_back({"back", 0, 0, Color{}});
    data->slots.push_back({"front", 0, 0, Color{}});
    SkeletonAnimation& a = AddSkeleton("a");
    a.transform().localPosition = {5, 1, 0};
    a.transform().localScale = {-2, 2, 1};
    a.sortingOrder = 4;
    a.color = {1, 1, 1, 0.5f};
    std::vector<SpriteDraw> draws;
    a.BuildDrawList(draws);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].position, (Vec2{5, 1}));
    // The 1 x 2 box under a scale of (-2, 2) becomes 2 x 4; the sign goes into flipX and the size
    // stays positive.
    EXPECT_NEAR(draws[0].size.x, 2, 1e-5f);
    EXPECT_NEAR(draws[0].size.y, 4, 1e-5f);
    EXPECT_TRUE(draws[0].flipX) << "a negative x scale mirrors the skeleton";
    EXPECT_EQ(draws[0].pivot, (Vec2{1, 0})) << "the mirrored box extends to the left of the pivot";
    EXPECT_EQ(draws[0].order, 4);
    // Slots count up from the component's sortingOrder: 4 for the first, 5 for the second.
    EXPECT_EQ(draws[1].order, 5);
    EXPECT_FLOAT_EQ(draws[1].color.a, 0.5f);
    EXPECT_EQ(a.BoneWorldPosition("root"), std::optional<Vec2>(Vec2{5, 1}));
    EXPECT_EQ(a.BoneWorldPosition("tail"), std::nullopt);

    NullBackend backend;
    TextureCache cache(backend);
    FontLibrary fonts(backend);
    RenderQueue queue(&cache);
    CameraView view;
    RenderContext context{queue, cache, fonts, view};
    // Takes the same pose through the real draw call; the queue must hold one world item for each
    // of the two slots.
    a.Draw(context);
    EXPECT_EQ(queue.WorldCount(), 2u);
}

}  // namespace
}  // namespace eng
