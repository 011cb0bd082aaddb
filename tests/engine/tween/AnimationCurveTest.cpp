/*
 * Checks animation curves as they are read from JSON and then evaluated. Curves enter through the
 * Read helper, apart from one default-constructed empty curve, so the tests cover the key format
 * as well as the arithmetic. A key is time and value, optionally followed by its incoming and
 * outgoing tangents, which are flat when left out.
 */
#include <gtest/gtest.h>

#include "engine/scene/AssetLibrary.h"
#include "engine/tween/AnimationCurve.h"

using eng::AnimationCurve;

namespace {

// Lets LoadError pass through to the caller. The name given to the context is the one the error
// messages must contain.
AnimationCurve Read(const char* json) {
    eng::AssetLibrary assets("unused");
    eng::ReadContext ctx("curve.json", assets);
    AnimationCurve curve;
    eng::FieldIO<AnimationCurve>::Read(eng::Json::parse(json), curve, ctx);
    return curve;
}

}  // namespace

TEST(AnimationCurve, HermiteSegmentsFollowTheTangents) {
    const AnimationCurve straight = Read(R"({"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]})");
    EXPECT_NEAR(straight.Evaluate(0.25f), 0.25f, 1e-6) << "slope-1 tangents on a unit rise make a line";
    // With flat tangents the value is 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve flat = Read(R"({"keys": [[0, 0], [1, 1]]})");
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6) << "flat tangents ease in and out";
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6);
    // A hump: up to 1 at t=1, back to 0 at t=2; each key is hit exactly.
    const AnimationCurve hump = Read(R"({"keys": [[0, 0, 0, 2], [1, 1, 0, 0], [2, 0, -2, 0]]})");
    EXPECT_FLOAT_EQ(hump.Evaluate(1), 1);
    EXPECT_NEAR(hump.Evaluate(0.5f), 0.75f, 1e-6);
    EXPECT_NEAR(hump.Evaluate(1.5f), 0.75f, 1e-6);
}

TEST(AnimationCurve, HoldsItsEndsOutsideTheKeysAndSpreadsNormalisedTime) {
    const AnimationCurve curve = Read(R"({"keys": [[2, 5, 0, 0], [4, 9, 0, 0]]})");
    EXPECT_EQ(curve.Evaluate(0), 5);
    EXPECT_EQ(curve.Evaluate(10), 9);
    // Normalised 0.5 is halfway between the first and last key times, 2 and 4, hence time 3.
    EXPECT_NEAR(curve.EvaluateNormalized(0.5f), curve.Evaluate(3), 1e-6);
    EXPECT_EQ(curve.EvaluateNormalized(1), 9);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0) << "an empty curve reads 0";
    EXPECT_EQ(Read(R"({"keys": [[0.3, 7]]})").Evaluate(0), 7);
    EXPECT_TRUE(Read("{}").empty());
}

TEST(AnimationCurve, MalformedDataStopsWithWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([[0, 0], [1, 1]])", "expected a curve"},
        {R"({"keys": [[0, 0]], "wrap": 1})", "unknown curve field \"wrap\""},
        {R"({"keys": 3})", "expected a list"},
        {R"({"keys": [[0, 0, 1]]})", "curve key 0"},
        {R"({"keys": [[0, 0], [1, "x"]]})", "curve key 1: expected numbers"},
        {R"({"keys": [[1, 0], [0.5, 1]]})", "curve key 1: time"},
    };
    for (const auto& [json, message] : cases) {
        try {
            Read(json);
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << json << " loaded";
        } catch (const eng::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("curve.json"), std::string::npos) << e.what();
        }
    }
}
