#include <gtest/gtest.h>

#include "engine/particles/LifeCurve.h"
#include "engine/particles/LifeGradient.h"

namespace eng {

// The curve and the gradient look their keys up alike: linear between two
// keys, flat past the ends, a step where two keys share a t.
TEST(LifeKeys, CurvesAndGradientsReadTheirKeysAlike) {
    LifeCurve curve;
    curve.keys = {{0.2f, 2}, {0.6f, 0}, {0.6f, 4}, {1, 4}};
    LifeGradient gradient;
    for (const auto& key : curve.keys)
        gradient.keys.push_back({key.t, Color{key.value / 4, 0, 0, 1}});
    struct Case {
        float t;
        float value;
    } cases[] = {
        {0, 2}, {0.2f, 2}, {0.4f, 1}, {0.6f, 0}, {0.61f, 4}, {0.8f, 4}, {1, 4}, {1.5f, 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5) << "t " << c.t;
        EXPECT_NEAR(gradient.Evaluate(c.t).r, c.value / 4, 1e-5) << "t " << c.t;
    }
    EXPECT_EQ(LifeCurve{}.Evaluate(0.5f), 1) << "no keys: 1 throughout";
    EXPECT_EQ(LifeGradient{}.Evaluate(0.5f).a, 1) << "no keys: white throughout";
    EXPECT_EQ(curve.Max(), 4);
}

}  // namespace eng
