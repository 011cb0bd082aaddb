/*
 * Checks sprite masks from the geometry up to the finished picture. The first tests cut plain
 * polygons with MaskClip and compare areas and texture coordinates, and MaskShape must refuse
 * outlines it cannot clip with. The MaskedScene tests then send a real sprite and mask through the
 * render stage and look at pixels on both sides of the mask's edge. There, masks and sprites must
 * be set up before the runtime steps, as the step draws the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskClip.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

namespace eng {
namespace {

// Texture coordinates follow the position, so any cut point can be checked.
ClipPolygon Quad(const std::vector<Vec2>& corners, float uvScale = 0.1f) {
    ClipPolygon quad;
    for (const Vec2& p : corners)
        quad.Add({p, p * uvScale});
    return quad;
}

// Meant for outlines known to be good. The EXPECT makes a refused one fail the test here instead
// of showing up later as a wrong area.
MaskShape Mask(const std::vector<Vec2>& points) {
    MaskShape mask;
    EXPECT_TRUE(MaskShape::Make(points.data(), int(points.size()), mask));
    return mask;
}

std::vector<Vec2> Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// Receives the pieces that MaskClip hands out and keeps copies of them. Area takes each piece's
// absolute area, so clockwise and anticlockwise pieces add up and do not cancel out.
struct Collect : ClipSink {
    std::vector<ClipPolygon> pieces;
    void Add(const ClipPolygon& piece) override { pieces.push_back(piece); }
    float Area() const {
        float total = 0;
        for (const ClipPolygon& p : pieces)
            total += std::fabs(p.SignedArea());
        return total;
    }
};

// The quad and the mask outlines are in the same units, and insideArea is the part of the quad
// covered by at least one mask. The outside area is not listed, because the test derives it from
// the quad's own area.
struct ClipCase {
    const char* name;
    std::vector<Vec2> quad;
    std::vector<std::vector<Vec2>> masks;
    float insideArea;
};

class MaskClipAreas : public testing::TestWithParam<ClipCase> {};

// The pieces never overlap, so the areas add up exactly: what is inside plus
// what is outside is the whole quad, overlapping masks included.
TEST_P(MaskClipAreas, SplitsTheQuadIntoDisjointInsideAndOutsidePieces) {
    const ClipCase& c = GetParam();
    std::vector<MaskShape> masks;
    for (const auto& points : c.masks)
        masks.push_back(Mask(points));
    const ClipPolygon quad = Quad(c.quad);
    Collect inside, outside;
    MaskClip::Inside(quad, masks.data(), int(masks.size()), inside);
    MaskClip::Outside(quad, masks.data(), int(masks.size()), outside);
    const float quadArea = std::fabs(quad.SignedArea());
    EXPECT_NEAR(inside.Area(), c.insideArea, 1e-3f);
    EXPECT_NEAR(outside.Area(), quadArea - c.insideArea, 1e-3f);
    // A cut makes new corners. Quad sets uv to a tenth of the position, so a corner cut at x 5
    // must carry u 0.5; a wrong interpolation shows up at that corner.
    for (const Collect* sink : {&inside, &outside}) {
        for (const ClipPolygon& piece : sink->pieces) {
            for (int i = 0; i < piece.count; ++i) {
                const ClipVertex& v = piece.vertices[i];
                EXPECT_NEAR(v.uv.x, v.position.x * 0.1f, 1e-4f) << "at " << v.position.x << "," << v.position.y;
                EXPECT_NEAR(v.uv.y, v.position.y * 0.1f, 1e-4f) << "at " << v.position.x << "," << v.position.y;
            }
        }
    }
}

// Half the diagonal of a 10 x 10 square, about 7.07. Corners at this distance on the axes give a
// turned square with an area of 100, so the cut through its middle leaves 50.
const float kHalfDiagonal = 10 / std::sqrt(2.0f);

// In OverlappingMasks the first mask covers 6 x 10 = 60 and the second 6 x 5 = 30, with 2 x 5 = 10
// in common. The expected area is 60 + 30 - 10 = 80, so counting the shared part twice would give
// 90 and fail. SeparateMasks adds two strips of 2 x 10 to 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskClipAreas,
    testing::Values(ClipCase{"FullyInside", Box(0, 0, 10, 10), {Box(-5, -5, 15, 15)}, 100},
                    ClipCase{"FullyOutside", Box(0, 0, 10, 10), {Box(20, 0, 30, 10)}, 0},
                    ClipCase{"NoMasks", Box(0, 0, 10, 10), {}, 0},
                    ClipCase{"HalfIn", Box(0, 0, 10, 10), {Box(5, -5, 15, 15)}, 50},
                    ClipCase{"MaskInsideTheQuad", Box(0, 0, 10, 10), {Box(2, 2, 4, 6)}, 8},
                    ClipCase{"ClockwiseMask", Box(0, 0, 10, 10), {{{5, 15}, {15, 15}, {15, -5}, {5, -5}}}, 50},
                    ClipCase{"TriangleMask", Box(0, 0, 10, 10), {{{0, 0}, {10, 0}, {0, 10}}}, 50},
                    // A square turned 45 degrees, cut through its middle.
                    ClipCase{"RotatedQuad",
                             {{kHalfDiagonal, 0}, {0, kHalfDiagonal}, {-kHalfDiagonal, 0}, {0, -kHalfDiagonal}},
                             {Box(0, -20, 20, 20)},
                             50},
                    ClipCase{"OverlappingMasks", Box(0, 0, 10, 10), {Box(-5, -5, 6, 15), Box(4, -5, 15, 5)}, 80},
                    ClipCase{"SeparateMasks", Box(0, 0, 10, 10), {Box(-1, -1, 2, 11), Box(8, -1, 11, 11)}, 40}),
    [](const testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

TEST(MaskClip, InterpolatesTextureCoordinatesAtACutEdge) {
    ClipPolygon quad;
    quad.Add({{0, 0}, {0, 1}});
    quad.Add({{10, 0}, {1, 1}});
    quad.Add({{10, 10}, {1, 0}});
    quad.Add({{0, 10}, {0, 0}});
    ClipPolygon left;
    // The line runs upwards at x 2.5, and the side kept is the one to its left. That is 2.5 x 10 =
    // 25, while the other side would be 75, so the area check also tells the sides apart.
    MaskClip::ClipToHalfPlane(quad, {2.5f, 0}, {2.5f, 10}, true, left);
    ASSERT_EQ(left.count, 4);
    EXPECT_NEAR(std::fabs(left.SignedArea()), 25, 1e-4f);
    int onCut = 0;
    for (int i = 0; i < left.count; ++i) {
        const ClipVertex& v = left.vertices[i];
        if (std::fabs(v.position.x - 2.5f) > 1e-5f) continue;
        ++onCut;
        // The cut is a quarter of the way along the bottom and top edges, where u runs from 0 to
        // 1, hence 0.25. v does not change along those edges: it is 1 at the bottom and 0 at the
        // top.
        EXPECT_NEAR(v.uv.x, 0.25f, 1e-6f);
        EXPECT_NEAR(v.uv.y, v.position.y == 0 ? 1.0f : 0.0f, 1e-6f);
    }
    EXPECT_EQ(onCut, 2);
}

TEST(MaskShape, RefusesWhatIsNotAConvexOutline) {
    const std::vector<std::vector<Vec2>> bad = {
        {},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 1}, {2, 2}},                  // a line
        {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},  // a notch
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},          // crossed
    };
    for (const auto& points : bad) {
        MaskShape shape;
        EXPECT_FALSE(MaskShape::Make(points.data(), int(points.size()), shape)) << points.size() << " points";
    }
    std::vector<Vec2> circle;
    // The points are a seventeenth of a turn apart, so up to 17 of them form a convex outline and
    // only their number can be wrong. If kMaxPoints is raised above 16, the 17 must grow too, or
    // the points go round a second time.
    for (int i = 0; i < MaskShape::kMaxPoints + 1; ++i)
        circle.push_back({std::cos(i * 2 * kPi / 17), std::sin(i * 2 * kPi / 17)});
    MaskShape shape;
    EXPECT_FALSE(MaskShape::Make(circle.data(), int(circle.size()), shape)) << "too many points";
    // The first kMaxPoints of the same points are accepted, so the limit itself is still allowed.
    EXPECT_TRUE(MaskShape::Make(circle.data(), MaskShape::kMaxPoints, shape));
}

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    Uint32 value = 0;
    const int bpp = surface->format->BytesPerPixel;
    SDL_memcpy(&value, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp, size_t(bpp));
    SDL_UnlockSurface(surface);
    SDL_Color c{};
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Matches the camera's background, where a blue of 0.25 is about 64. The tolerance allows for
// rounding, and the sprite's red and green parts fall outside it.
bool IsBackground(SDL_Color c) {
    return c.r < 12 && c.g < 12 && std::abs(c.b - 64) < 12;
}

// Says for one interaction whether the sprite shows left of the mask's edge and right of it.
struct MaskedPixels {
    const char* name;
    SpriteMaskInteraction interaction;
    bool leftDrawn, rightDrawn;
};

// The whole path through components: a doorway mask covering the right half
// of a 2 x 2 unit sprite, drawn by the render stage into a 200 x 100 picture
// at 50 px per unit (the sprite covers x 50..150; its green rect x 75..125,
// y 25..75; its red dot near the top-left corner).
class MaskedScene : public testing::Test {
protected:
    void SetUp() override {
        // Done before a SpriteMask is added to any object.
        RegisterMaskTypes();
        std::string error;
        backend = OffscreenBackend::Create({200, 100}, &error);
        ASSERT_NE(backend, nullptr) << error;
        renderSystem = std::make_unique<RenderSystem>(*backend);
        runtime.AddSystem(FrameStage::Render, renderSystem.get());
        Camera& camera = runtime.CreateObject("Camera").AddComponent<Camera>();
        camera.orthographicSize = 1;
        camera.backgroundColor = {0, 0, 0.25f, 1};
    }
    // The runtime outlives the render system, which is declared after it, so its pointer is
    // removed here.
    void TearDown() override { runtime.RemoveSystem(renderSystem.get()); }

    SpriteRenderer& AddSprite() {
        SpriteRenderer& sprite = runtime.CreateObject("Sprite").AddComponent<SpriteRenderer>();
        sprite.sprite.filePath = test::RenderFixture("square.svg");
        sprite.sprite.size = {2, 2};
        return sprite;
    }
    // A unit square outline, placed by its transform: 2 wide and 4 tall,
    // its left edge on the sprite's middle.
    SpriteMask& AddDoorway() {
        // Centred on x 1 with a width of 2, the mask spans x 0 to 2 and y -2 to 2 in the world.
        // Its left edge falls on pixel column 100, and it reaches past the sprite on the other
        // three sides.
        GameObject& door = runtime.CreateObject("Door");
        door.transform().localPosition = {1, 0};
        door.transform().localScale = {2, 4, 1};
        SpriteMask& mask = door.AddComponent<SpriteMask>();
        mask.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        return mask;
    }

    ContentFolder content;
    Runtime runtime{{content.Root(), "", 200, 100, true, 1}};
    std::unique_ptr<OffscreenBackend> backend;
    std::unique_ptr<RenderSystem> renderSystem;
};

class MaskedRender : public MaskedScene, public testing::WithParamInterface<MaskedPixels> {};

TEST_P(MaskedRender, HidesOrShowsTheSpriteWhereTheMaskIs) {
    AddSprite().maskInteraction = GetParam().interaction;
    AddDoorway();
    runtime.Step(1 / 60.0f);
    SDL_Surface* picture = backend->Surface();
    // These points are all on painted parts of the art, as a transparent spot would look like
    // background whatever the mask did. (96, 30) and (104, 30) lie 4 pixels to each side of the
    // edge at column 100, so an edge that is slightly off is noticed.
    const SDL_Point left[] = {{62, 12}, {80, 50}, {96, 30}};
    const SDL_Point right[] = {{120, 50}, {120, 70}, {104, 30}};
    for (const SDL_Point p : left)
        EXPECT_EQ(!IsBackground(PixelAt(picture, p.x, p.y)), GetParam().leftDrawn) << p.x << "," << p.y;
    for (const SDL_Point p : right)
        EXPECT_EQ(!IsBackground(PixelAt(picture, p.x, p.y)), GetParam().rightDrawn) << p.x << "," << p.y;
    EXPECT_TRUE(IsBackground(PixelAt(picture, 20, 50))) << "nothing drawn beside the sprite";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaskedRender,
    testing::Values(MaskedPixels{"None", SpriteMaskInteraction::None, true, true},
                    MaskedPixels{"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask, true, false},
                    MaskedPixels{"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask, false, true}),
    [](const testing::TestParamInfo<MaskedPixels>& info) { return info.param.name; });

TEST_F(MaskedScene, ADisabledOrBadMaskHidesNothing) {
    AddSprite().maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    SpriteMask& doorway = AddDoorway();
    doorway.SetEnabled(false);
    GameObject& notch = runtime.CreateObject("Notch");
    // The third point, (0, 0), pulls the right side inwards, so the outline is not convex and
    // cannot be used as a mask.
    notch.AddComponent<SpriteMask>().points = {{-2, -2}, {2, -2}, {0, 0}, {2, 2}, {-2, 2}};
    // Clears earlier lines, so the count below covers just the two frames that follow.
    Log::Clear();
    runtime.Step(1 / 60.0f);
    runtime.Step(1 / 60.0f);
    // An enabled doorway would hide this pixel, as it covers everything from column 100
    // rightwards.
    EXPECT_FALSE(IsBackground(PixelAt(backend->Surface(), 120, 50)));
    int warnings = 0;
    for (const std::string& line : Log::Lines())
        warnings += line.find("Notch") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "said once, not every frame";
}

}  // namespace
}  // namespace eng
