/*
 * Compares EaseValue with known values and shapes of the easing functions, and checks that an ease
 * can be read by name from scene data. Some tests sample single points with hand-computed results,
 * others scan a whole ease for its lowest and highest value.
 */
#include <gtest/gtest.h>

#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FieldIO.h"
#include "engine/tween/Ease.h"

using eng::Ease;
using eng::EaseValue;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walking the enum's own table means an ease added there is tested without a change here.
    for (const auto& [name, ease] : eng::EnumInfo<Ease>::values) {
        EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-6) << name;
        EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-6) << name;
        EXPECT_NEAR(EaseValue(ease, -0.5f), 0, 1e-6) << name << " clamps before the start";
        EXPECT_NEAR(EaseValue(ease, 1.5f), 1, 1e-6) << name << " clamps after the end";
    }
}

// The InOut values follow from the In ones: the first half is the In ease at double speed and half
// height, and the second half mirrors it. InQuad(0.5) is 0.25, so InOutQuad(0.25) is 0.125 and
// InOutQuad(0.75) is 1 - 0.125 = 0.875. Ease::None behaves as linear.
TEST(Ease, MidpointsMatchTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::None, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.292893f},
        {Ease::OutSine, 0.5f, 0.707107f},
        {Ease::InOutSine, 0.25f, 0.146447f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.133975f},
        {Ease::OutCirc, 0.5f, 0.866025f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << eng::EnumName(c.ease) << " at " << c.t;
}

TEST(Ease, ElasticAndBackOvershootWhileTheOthersStayInRange) {
    auto extremes = [](Ease ease) {
        // Starts inverted, with the low above the high, so the first sample replaces both.
        std::pair<float, float> range{1e9f, -1e9f};
        for (int i = 0; i <= 1000; ++i) {
            const float v = EaseValue(ease, float(i) / 1000);
            range = {std::min(range.first, v), std::max(range.second, v)};
        }
        return range;
    };
    EXPECT_NEAR(extremes(Ease::InBack).first, -0.1002f, 1e-3) << "the standard 1.70158 overshoot dips 10%";
    EXPECT_NEAR(extremes(Ease::OutBack).second, 1.1002f, 1e-3);
    // InOutBack leaves the range at both ends, so its low and its high are both checked, against
    // loose bounds.
    EXPECT_LT(extremes(Ease::InOutBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::InOutBack).second, 1.05f);
    EXPECT_LT(extremes(Ease::InElastic).first, -0.1f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.1f);
    for (Ease ease : {Ease::InQuad, Ease::OutCubic, Ease::InOutSine, Ease::OutExpo, Ease::InCirc, Ease::OutBounce}) {
        const auto [low, high] = extremes(ease);
        EXPECT_GE(low, -1e-6f) << eng::EnumName(ease);
        EXPECT_LE(high, 1 + 1e-6f) << eng::EnumName(ease);
    }
}

// OutBounce is a chain of parabolas that meet at 1. The first is 7.5625 * t^2, which reaches 1 at
// t = 1 / 2.75 because 2.75^2 = 7.5625. The middle of the second arc, 1.5 / 2.75, drops to 0.75,
// just below the 0.76 bound.
TEST(Ease, BounceTouchesTheEndThriceAndInMirrorsOut) {
    for (float touch : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f})
        EXPECT_NEAR(EaseValue(Ease::OutBounce, touch), 1, 1e-5);
    EXPECT_LT(EaseValue(Ease::OutBounce, 1.5f / 2.75f), 0.76f) << "falls back between touches";
    for (float t : {0.1f, 0.3f, 0.6f, 0.85f})
        EXPECT_NEAR(EaseValue(Ease::InBounce, t), 1 - EaseValue(Ease::OutBounce, 1 - t), 1e-6);
}

// Slices alternate between showing the progress and showing 0. The time 0.95 falls in a lit slice,
// so InFlash and OutFlash show their quadratic shape there: 0.9025 and 0.9975.
TEST(Ease, FlashBlinksBackToTheStartBetweenSlices) {
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.1f), 0.1f, 1e-6) << "first slice shows the progress";
    EXPECT_EQ(EaseValue(Ease::Flash, 0.2f), 0) << "second slice is back at the start";
    EXPECT_NEAR(EaseValue(Ease::InFlash, 0.95f), 0.95f * 0.95f, 1e-5);
    EXPECT_NEAR(EaseValue(Ease::OutFlash, 0.95f), 1 - 0.05f * 0.05f, 1e-5);
}

TEST(Ease, NamesReadFromSceneData) {
    eng::AssetLibrary assets("unused");
    eng::ReadContext ctx("panel.json", assets);
    // Starts on a different value than the one read, so a read that stored nothing would be
    // noticed.
    Ease ease = Ease::None;
    eng::FieldIO<Ease>::Read(eng::Json("OutBack"), ease, ctx);
    EXPECT_EQ(ease, Ease::OutBack);
    try {
        eng::FieldIO<Ease>::Read(eng::Json("OutBak"), ease, ctx);
        FAIL() << "an unknown name must not load";
    } catch (const eng::LoadError& e) {
        // The error has to quote both the bad name and the file, since those are what lead to the
        // faulty entry.
        EXPECT_NE(std::string(e.what()).find("OutBak"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("panel.json"), std::string::npos) << e.what();
    }
}
