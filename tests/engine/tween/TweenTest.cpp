/*
 * Exercises tweens from creation to their end: start values, easing, delays, loops, killing,
 * destroyed targets and record reuse. A test starts tweens through the static Tween functions,
 * which find the registered TweenSystem by themselves, then moves time on and reads the target's
 * properties. Advance feeds the system directly, while runtime.Step goes through the whole frame
 * and so involves time scale and object destruction. The last test runs without the fixture to
 * cover the case of no system at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/ContentFolder.h"

using eng::Ease;
using eng::GameObject;
using eng::Transform;
using eng::Tween;
using eng::TweenHandle;
using eng::Vec3;

namespace {

// A bare runtime with the tween stage; Advance drives tweens by exact
// seconds, Step by whole frames of 1/60 s.
class Tweens : public ::testing::Test {
protected:
    Tweens() { runtime.AddSystem(eng::FrameStage::Tweens, &system); }
    // The system is declared after the runtime and so is destroyed before it. Removing it here
    // keeps the runtime from holding a pointer to a dead system.
    ~Tweens() override { runtime.RemoveSystem(&system); }

    // Bypasses the runtime's clock, so neither the time scale nor the frame cap applies and one
    // call can cover a whole second.
    void Advance(float seconds) { system.Advance(seconds, seconds); }

    // The order matters: the runtime is built from the content folder's path, and the object and
    // its transform belong to the runtime.
    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};
    eng::TweenSystem system;
    GameObject& object = runtime.CreateObject("Target");
    Transform& transform = object.transform();
};

}  // namespace

TEST_F(Tweens, EachPropertyRunsFromItsValueAtTheStartToTheEnd) {
    GameObject& parent = runtime.CreateObject("Parent");
    parent.transform().localPosition = {10, 0};
    GameObject& child = runtime.CreateObject("Child", &parent);
    auto& sprite = object.AddComponent<eng::SpriteRenderer>();
    auto& group = object.AddComponent<eng::CanvasGroup>();
    auto& rect = object.AddComponent<eng::RectTransform>();
    float plain = 0;

    // The tweens are wrapped in functions because a tween begins from the property's value when it
    // starts. Each case therefore starts only after the previous one has finished.
    struct Case {
        const char* name;
        std::function<TweenHandle()> start;  // a one-second tween
        std::function<float()> read;
        float mid, end;
    };
    const Case cases[] = {
        {"local position",
         [&] {
             return Tween::LocalMove(transform, {4, 2}, 1);
         },
         [&] { return transform.localPosition.x; }, 2, 4},
        {"world position",
         [&] {
             // The parent sits at x = 10, so the child starts at world x 10, passes 12 halfway and
             // ends at 14, which is local x 4.
             return Tween::Move(child.transform(), {14, 0}, 1);
         },
         [&] { return child.transform().position().x; }, 12, 14},
        {"scale",
         [&] {
             return Tween::Scale(transform, {3, 3, 1}, 1);
         },
         [&] { return transform.localScale.y; }, 2, 3},
        {"rotation", [&] { return Tween::LocalRotate(transform, 90, 1); }, [&] { return transform.localRotation; }, 45,
         90},
        {"sprite alpha", [&] { return Tween::Fade(sprite, 0, 1); }, [&] { return sprite.color.a; }, 0.5f, 0},
        {"canvas group alpha",
         [&] {
             // Set before the tween is created, so that the fade to 1 has a known start and a
             // distance to cover.
             group.alpha = 0;
             return Tween::Fade(group, 1, 1);
         },
         [&] { return group.alpha; }, 0.5f, 1},
        {"anchored position",
         [&] {
             return Tween::AnchorPos(rect, {100, 50}, 1);
         },
         [&] { return rect.anchoredPosition.x; }, 50, 100},
        {"plain float", [&] { return Tween::To([&](float v) { plain = v; }, 2, 6, 1); }, [&] { return plain; }, 4, 6},
    };
    for (const Case& c : cases) {
        TweenHandle handle = c.start();
        Advance(0.5f);
        EXPECT_NEAR(c.read(), c.mid, 1e-4) << c.name;
        Advance(0.5f);
        EXPECT_NEAR(c.read(), c.end, 1e-4) << c.name;
        EXPECT_FALSE(handle.IsActive()) << c.name << " is done";
    }
    EXPECT_NEAR(child.transform().localPosition.x, 4, 1e-4) << "the world target became a local offset";
}

TEST_F(Tweens, EaseAndCurveShapeTheProgress) {
    // InQuad at half time is 0.25, so the scale from 1 to 2 stands at 1.25.
    Tween::Scale(transform, {2, 2, 1}, 1).SetEase(Ease::InQuad);
    Advance(0.5f);
    EXPECT_NEAR(transform.localScale.x, 1.25f, 1e-5);
    // The curve reaches 1 at time 0.5 and holds it. One second of the two-second move is therefore
    // already at the target, x = 10.
    const eng::AnimationCurve jump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    Tween::LocalMove(transform, {10, 0}, 2).SetEase(Ease::None, jump);
    Advance(1);
    EXPECT_NEAR(transform.localPosition.x, 10, 1e-5) << "the curve ends its rise halfway";
    // That move still has a second to run and would go on writing the position alongside the next
    // one. The new tween starts from 10, so half of the way to 20 is 15.
    Tween::KillAll(transform);
    Tween::LocalMove(transform, {20, 0}, 2).SetEase(eng::AnimationCurve());
    Advance(1);
    EXPECT_NEAR(transform.localPosition.x, 15, 1e-5) << "an empty curve runs linear";
}

TEST_F(Tweens, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    int completions = 0;
    Tween::LocalMove(transform, {10, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Advance(0.25f);
    EXPECT_EQ(transform.localPosition.x, 0);
    transform.localPosition.x = 6;  // moved during the delay
    // The first 0.25 s uses up the delay and the other 0.5 s plays. The start value is taken as
    // the delay ends, so the move runs from 6 to 10 and stands at 8.
    Advance(0.25f + 0.5f);          // the rest of the frame after the delay plays
    EXPECT_NEAR(transform.localPosition.x, 8, 1e-5);
    Advance(0.5f);
    EXPECT_EQ(transform.localPosition.x, 10);
    EXPECT_EQ(completions, 1);
}

// After 1.25 s the second loop is a quarter through: Restart shows 2.5 again, Yoyo is on its way
// back at 7.5. With Yoyo an even number of loops ends at the start value, an odd one at the
// target.
TEST_F(Tweens, LoopsRestartOrYoyoAndCompleteOnceAtTheEnd) {
    struct Case {
        eng::LoopType type;
        int loops;
        float at1_25, end;
    };
    const Case cases[] = {
        {eng::LoopType::Restart, 2, 2.5f, 10}, {eng::LoopType::Yoyo, 2, 7.5f, 0}, {eng::LoopType::Yoyo, 3, 7.5f, 10}};
    for (const Case& c : cases) {
        // The previous case leaves x at its own end value, which would become the start of this
        // one.
        transform.localPosition = {};
        int completions = 0;
        TweenHandle h =
            Tween::LocalMove(transform, {10, 0}, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        Advance(1.25f);
        EXPECT_NEAR(transform.localPosition.x, c.at1_25, 1e-4) << c.loops;
        // Brings the total to exactly as many seconds as there are loops.
        Advance(0.75f + float(c.loops - 2));
        EXPECT_NEAR(transform.localPosition.x, c.end, 1e-4) << c.loops;
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(h.IsActive());
    }
    // 41 steps of 0.25 s are 10.25 s, or 20.5 loops of 0.5 s. Half of a loop is scale 1.5 in
    // either direction.
    TweenHandle forever = Tween::Scale(transform, {2, 2, 1}, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
    for (int i = 0; i < 41; ++i)
        Advance(0.25f);  // 20.5 loops
    EXPECT_TRUE(forever.IsActive());
    EXPECT_NEAR(transform.localScale.x, 1.5f, 1e-4);
}

TEST_F(Tweens, KillStopsWhereItIsOrCompletesOnRequest) {
    int completions = 0;
    TweenHandle plain = Tween::LocalMove(transform, {10, 0}, 1).OnComplete([&] { ++completions; });
    Advance(0.5f);
    plain.Kill();
    Advance(1);
    EXPECT_EQ(transform.localPosition.x, 5);
    EXPECT_EQ(completions, 0);

    // Three Yoyo loops go 1 to 4, back to 1 and up to 4, so completing lands on 4. The jump and
    // the callback happen inside Kill, without another Advance.
    TweenHandle completed =
        Tween::Scale(transform, {4, 4, 1}, 1).SetLoops(3, eng::LoopType::Yoyo).OnComplete([&] { ++completions; });
    Tween::Kill(completed, true);
    EXPECT_EQ(transform.localScale.x, 4) << "jumps to where the last loop ends";
    EXPECT_EQ(completions, 1);
    completed.Kill(true);
    EXPECT_EQ(completions, 1) << "a finished tween completes only once";

    auto& sprite = object.AddComponent<eng::SpriteRenderer>();
    // One tween targets the sprite and the other the transform, yet both count as tweens of the
    // object that holds them.
    Tween::Fade(sprite, 0, 1);
    Tween::LocalRotate(transform, 30, 1);
    TweenHandle elsewhere = Tween::Scale(runtime.CreateObject("Other").transform(), {2, 2, 1}, 1);
    EXPECT_EQ(Tween::KillAll(object), 2) << "an object's tweens include its components'";
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_FALSE(Tween::IsTweening(object));
}

// Thirty steps of 1/60 s make half a second of unscaled time. The tween that ignores the scale is
// halfway, and the ordinary one has had no time at all.
TEST_F(Tweens, IgnoringTheTimeScaleKeepsPlayingWhilePaused) {
    runtime.time().SetTimeScale(0);
    Tween::LocalMove(transform, {1, 0}, 1).SetUpdate(true);
    Transform& other = runtime.CreateObject("Scaled").transform();
    Tween::LocalMove(other, {1, 0}, 1);
    for (int i = 0; i < 30; ++i)
        runtime.Step(0);
    EXPECT_NEAR(transform.localPosition.x, 0.5f, 1e-3);
    EXPECT_EQ(other.localPosition.x, 0);
}

TEST_F(Tweens, ADestroyedTargetEndsItsTweenSilently) {
    GameObject& doomed = runtime.CreateObject("Doomed");
    int completions = 0;
    TweenHandle h = Tween::Scale(doomed.transform(), {2, 2, 1}, 0.1f).OnComplete([&] { ++completions; });
    float value = 0;
    // The setter is a plain function with no target to watch, so the last argument ties the tween
    // to the object.
    TweenHandle owned = Tween::To([&](float v) { value = v; }, 0, 1, 1, &doomed);
    runtime.Step(0);
    runtime.Destroy(&doomed);
    // Ten frames are about 0.17 s, longer than the 0.1 s scale tween needed. A tween that had
    // survived would have completed and raised the count.
    for (int i = 0; i < 10; ++i)
        runtime.Step(0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(value, 0.1f);
    // Checks the system's own count too, not just what the handles report.
    EXPECT_EQ(system.ActiveCount(), 0u);
}

TEST_F(Tweens, CallbacksMayStartAndKillTweensMidRun) {
    // A completion that starts the next leg: the new tween waits for the next frame.
    TweenHandle second;
    // The completion fires with x at 1, so the second leg runs from 1 to 3 and is at 2 after half
    // of its second.
    Tween::LocalMove(transform, {1, 0}, 0.5f).OnComplete([&] { second = Tween::LocalMove(transform, {3, 0}, 1); });
    Advance(0.5f);
    EXPECT_EQ(transform.localPosition.x, 1);
    EXPECT_TRUE(second.IsActive());
    Advance(0.5f);
    EXPECT_NEAR(transform.localPosition.x, 2, 1e-5);

    // A setter that kills itself and one that kills a tween after it in the pool.
    Transform& other = runtime.CreateObject("Other").transform();
    // Both handles are declared before the setter because it captures them by reference, and they
    // are filled in only as the tweens are created.
    TweenHandle self, victim;
    self = Tween::To(
        [&](float) {
            self.Kill();
            victim.Kill();
        },
        0, 1, 1);
    // Must be created after self, so that its turn in the pass comes after the setter has killed
    // it.
    victim = Tween::LocalMove(other, {5, 0}, 1);
    Advance(0.5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(other.localPosition.x, 0) << "killed before its turn, it never moved";
}

TEST_F(Tweens, RecordsAreReusedAndOldHandlesNeverReachANewTween) {
    TweenHandle first[8];
    for (TweenHandle& h : first)
        h = Tween::Scale(transform, {2, 2, 1}, 0.1f);
    Advance(0.1f);
    const size_t pool = system.PoolSize();
    // This and the seven below make eight new tweens, as many as have just finished, so they fit
    // into the freed records without growing the pool.
    TweenHandle later = Tween::LocalMove(transform, {1, 0}, 1);
    for (int i = 0; i < 7; ++i)
        Tween::LocalMove(transform, {1, 0}, 1);
    EXPECT_EQ(system.PoolSize(), pool) << "finished records are reused";
    for (TweenHandle& h : first)
        h.Kill();
    EXPECT_TRUE(later.IsActive()) << "a stale handle does not kill the record's new tween";
}

// From 350 to 10 the short way is +20 degrees, passing 360, which equals 0. From -170 to 170 it is
// -20, passing -180. Full goes through the plain numbers instead and passes 180.
TEST_F(Tweens, ShortestRotationTurnsTheShortWayAndEndsOnTheAngle) {
    struct Case {
        eng::RotateMode mode;
        float from, to, mid;
    };
    const Case cases[] = {{eng::RotateMode::Shortest, 350, 10, 0},
                          {eng::RotateMode::Shortest, -170, 170, -180},
                          {eng::RotateMode::Full, 350, 10, 180}};
    for (const Case& c : cases) {
        transform.localRotation = c.from;
        Tween::LocalRotate(transform, c.to, 1, c.mode);
        Advance(0.5f);
        // Compares modulo 360, since the halfway angle may be stored as 360 or as 0. The final
        // angle is compared exactly: it has to be 10, not 370.
        EXPECT_NEAR(std::remainder(transform.localRotation - c.mid, 360.0f), 0, 1e-3) << c.from << " to " << c.to;
        Advance(0.5f);
        EXPECT_EQ(transform.localRotation, c.to);
    }
}

TEST(TweenWithoutSystem, StartsNothingAndCrashesNothing) {
    // Stops the test if a system is still registered, since the tween would then really start.
    ASSERT_EQ(eng::TweenSystem::Current(), nullptr);
    GameObject object;
    // The chained setters are called on a handle with no tween behind it and have to do nothing.
    TweenHandle h = Tween::Scale(object.transform(), {2, 2, 1}, 1).SetEase(Ease::OutBack).SetDelay(1);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);
    EXPECT_EQ(object.transform().localScale.x, 1);
}
