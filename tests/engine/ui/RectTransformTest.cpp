/*
 * Checks where rects land on the screen, from anchors, pivot and size through canvas scaling down
 * to nested, scaled and rotated parents. Layout cases run on two screen shapes and are compared as
 * pixel rects with the origin at the top left, while layouts themselves count y upwards. The
 * nesting tests share one parent and child and change the parent's transform in place, so
 * conversions have to follow its current state.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"

namespace eng::test {
namespace {

struct LayoutCase {
    // Also becomes part of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    Layout layout;
    PixelRect wide;       // on the 1600 x 740 phone screen
    PixelRect fourThree;  // on a 1280 x 960 screen
};

// Compares within a hundredth of a pixel, as scaling by 0.8 is not exact in floats; `where` tells
// which screen or step failed.
void ExpectRect(const PixelRect& actual, const PixelRect& expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << where;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << where;
    EXPECT_NEAR(actual.w, expected.w, 0.01f) << where;
    EXPECT_NEAR(actual.h, expected.h, 0.01f) << where;
}

class RectTransformLayout : public testing::TestWithParam<LayoutCase> {};

// The canvas matches the width of a 1600 x 740 reference: the wide screen
// shows it 1:1, the 4:3 one at 0.8 with a taller canvas (1600 x 1200 units).
TEST_P(RectTransformLayout, PlacesTheRectByAnchorsAndPivotOnBothScreenShapes) {
    const LayoutCase& c = GetParam();
    for (const auto& [size, expected] :
         {std::pair{Vec2Int{1600, 740}, c.wide}, std::pair{Vec2Int{1280, 960}, c.fourThree}}) {
        // The screen size is fixed when the scene is built, so both shapes need a scene of their
        // own.
        UiScene scene(size.x, size.y);
        Canvas& canvas = scene.AddCanvas("Canvas");
        GameObject& element = scene.AddElement(canvas.gameObject(), "Element", c.layout);
        ExpectRect(UiScene::ScreenRect(*element.GetComponent<RectTransform>()), expected,
                   std::to_string(size.x) + "x" + std::to_string(size.y));
    }
}

// Rects are x, y, w, h in pixels. BottomBar starts 30 above the bottom and is 100 high, so its top
// is at 740 - 130 = 610; on the 4:3 screen it is 960 - 130 * 0.8 = 856. With stretched anchors the
// size is added to the span between them: 1600 - 100 = 1500 wide, and on 4:3 (1200 - 40) * 0.8 =
// 928 high.
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformLayout,
                         testing::Values(LayoutCase{"Centred",
                                                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
                                                    {700, 320, 200, 100},
                                                    {560, 440, 160, 80}},
                                         LayoutCase{"TopRightCorner",
                                                    {{1, 1}, {1, 1}, {1, 1}, {-20, -10}, {300, 60}},
                                                    {1280, 10, 300, 60},
                                                    {1024, 8, 240, 48}},
                                         LayoutCase{"StretchedWithMargins",
                                                    {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -40}},
                                                    {50, 20, 1500, 700},
                                                    {40, 16, 1200, 928}},
                                         LayoutCase{"BottomBar",
                                                    {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}},
                                                    {0, 610, 1600, 100},
                                                    {0, 856, 1280, 80}},
                                         LayoutCase{"LeftEdge",
                                                    {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {120, 120}},
                                                    {40, 310, 120, 120},
                                                    {32, 432, 96, 96}}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

struct ScaleCase {
    Vec2 screen, reference;
    float match;
    float scale;
};

TEST(CanvasScale, BlendsWidthAndHeightMatchInLogSpace) {
    // At match 0.5 the result is the geometric mean of the two ratios: 0.8333 and 0.6852 give
    // 0.7556. A plain average would give 0.7593, and 1.5 instead of 1.414 for the double-width
    // screen, both far outside the 1e-4 tolerance.
    const ScaleCase cases[] = {
        {{1600, 740}, {1920, 1080}, 0, 1600.0f / 1920},
        {{1600, 740}, {1920, 1080}, 1, 740.0f / 1080},
        {{1600, 740}, {1920, 1080}, 0.5f, std::sqrt(1600.0f / 1920 * 740.0f / 1080)},
        {{3840, 1080}, {1920, 1080}, 0.5f, std::sqrt(2.0f)},  // twice as wide: between 1 and 2
        {{1600, 740}, {0, 1080}, 0.5f, 1},                    // a broken reference size leaves it unscaled
    };
    for (const ScaleCase& c : cases) {
        // ScaleFactor works from the canvas's own fields and the size passed in, so no scene or
        // game object is needed.
        Canvas canvas;
        canvas.referenceSize = c.reference;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// Holds a parent, a plain object and a child under one canvas. The runtime owns the objects; the
// pointers are set in SetUp, so Child() can be used from the test body on.
class RectTransformNesting : public testing::Test {
protected:
    // A 200 x 100 parent in the middle of the 1600 x 740 screen; a 50 x 20
    // child hangs from its bottom-right corner by its own top-left.
    void SetUp() override {
        Canvas& canvas = scene.AddCanvas("Canvas");
        parent = &scene.AddElement(canvas.gameObject(), "Parent",
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
        // A plain object between them takes its parent's rect as it is.
        GameObject& group = scene.runtime.CreateObject("Group", parent);
        child = &scene.AddElement(group, "Child", {{1, 0}, {1, 0}, {0, 1}, {10, -5}, {50, 20}});
    }
    RectTransform& Child() { return *child->GetComponent<RectTransform>(); }

    UiScene scene;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

TEST_F(RectTransformNesting, ChildrenLayOutInTheParentRectAndFollowItsScale) {
    // The parent covers x 700..900 and y 320..420. Its bottom-right corner {900, 420} plus 10
    // right and 5 down puts the child's top left at {910, 425}.
    ExpectRect(UiScene::ScreenRect(Child()), {910, 425, 50, 20}, "unscaled");
    parent->transform().localScale = {2, 2, 1};
    // The child's top left is {110, 55} from the parent's pivot at {800, 370}. Doubled, that is
    // {220, 110}, hence {1020, 480}, and the size doubles too.
    ExpectRect(UiScene::ScreenRect(Child()), {1020, 480, 100, 40}, "parent scaled about its pivot");
}

TEST_F(RectTransformNesting, ScreenPointsAndLocalPointsRoundTrip) {
    const RectTransform& parentRect = *parent->GetComponent<RectTransform>();
    Vec2 local;
    ASSERT_TRUE(parentRect.ScreenPointToLocal({700, 320}, &local));
    EXPECT_NEAR(local.x, -100, 1e-3f) << "the top-left corner, from the pivot, y up";
    EXPECT_NEAR(local.y, 50, 1e-3f);

    parent->transform().localRotation = 90;
    parent->transform().localScale = {1.5f, 0.5f, 1};
    Vec2 screen;
    // Scale applies before rotation: 50 * 1.5 = 75 along local x, which then points up, so y is
    // 370 - 75 = 295. Rotating first would have used the 0.5 scale and moved the point 25.
    ASSERT_TRUE(parentRect.LocalToScreenPoint({50, 0}, &screen));
    EXPECT_NEAR(screen.x, 800, 1e-3f) << "turned a quarter counter-clockwise, local x points up the screen";
    EXPECT_NEAR(screen.y, 370 - 75, 1e-3f);
    // The child itself is neither turned nor scaled, so these points pass through the parent's
    // rotation and uneven scale, with the plain group in between.
    for (const Vec2 p : {Vec2{0, 0}, Vec2{-37.5f, 12}, Vec2{25, -50}}) {
        Vec2 back;
        ASSERT_TRUE(Child().LocalToScreenPoint(p, &screen));
        ASSERT_TRUE(Child().ScreenPointToLocal(screen, &back));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST_F(RectTransformNesting, NoLocalPointWithoutACanvasOrWhenScaledToNothing) {
    // Zero width squeezes a whole range of local points onto the same screen position, so there is
    // no way back from screen to local.
    parent->transform().localScale = {0, 1, 1};
    // An arbitrary marker: a failed conversion must return false and not write to its output.
    Vec2 local{7, 7};
    EXPECT_FALSE(Child().ScreenPointToLocal({800, 370}, &local));
    EXPECT_EQ(local, (Vec2{7, 7})) << "left alone";

    // Has no parent and therefore no canvas above it; its rect is then the default empty one.
    GameObject& loose = scene.runtime.CreateObject("Loose");
    RectTransform& rt = loose.AddComponent<RectTransform>();
    EXPECT_FALSE(rt.ScreenPointToLocal({800, 370}, &local));
    EXPECT_EQ(rt.canvas(), nullptr);
    EXPECT_EQ(rt.rect(), UiRect{});
}

}  // namespace
}  // namespace eng::test
