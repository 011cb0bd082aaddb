/*
 * Checks 2D lighting by drawing a white wall under an ambient light and reading pixels back.
 * LitScene builds the scene once per test; a test then adds darkness and lights, steps the runtime
 * to draw a frame, and sorts pixels into lit and ambient. Reading a pixel before a step would show
 * the previous frame. The last two tests need no picture: one counts lights on a NullBackend, the
 * other calls the brightness curve directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AmbientLight.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LightPass.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

namespace eng {
namespace {

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    Uint32 value = 0;
    const int bpp = surface->format->BytesPerPixel;
    // Copies as many bytes as the format uses, so it works for 3 and 4 byte pixels alike. The
    // value starts at zero because a shorter pixel leaves the remaining bytes untouched.
    SDL_memcpy(&value, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp, size_t(bpp));
    SDL_UnlockSurface(surface);
    SDL_Color c{};
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Copies the raw bytes of all rows, padding included, so two frames can be compared for exact
// equality.
std::vector<Uint8> Pixels(SDL_Surface* surface) {
    const Uint8* bytes = static_cast<const Uint8*>(surface->pixels);
    return {bytes, bytes + surface->pitch * surface->h};
}

// The limit of 150 lies far above the ambient colour, so a half-lit pixel can fail both this and
// IsAmbient. Tests therefore sample well inside a light's full part or well outside its reach.
bool IsLit(SDL_Color c) {
    return c.r > 150 && c.g > 150 && c.b > 150;
}

// White times the ambient colour (#1a1c24) is the ambient colour.
bool IsAmbient(SDL_Color c) {
    return std::abs(c.r - 0x1a) < 8 && std::abs(c.g - 0x1c) < 8 && std::abs(c.b - 0x24) < 8;
}

std::string Describe(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// A 200 x 100 picture at 50 px per unit (world x -2..2, y -1..1) filled by a
// white sprite, so what comes out is the light itself.
class LitScene : public testing::Test {
protected:
    void SetUp() override {
        // Comes before any AmbientLight or Light2D is added to an object.
        RegisterLightTypes();
        content.Write("white.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">)"
                                   R"(<rect width="400" height="200" fill="#ffffff"/></svg>)");
        std::string error;
        backend = OffscreenBackend::Create({200, 100}, &error);
        ASSERT_NE(backend, nullptr) << error;
        renderSystem = std::make_unique<RenderSystem>(*backend);
        runtime.AddSystem(FrameStage::Render, renderSystem.get());
        runtime.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 1;
        SpriteRenderer& wall = runtime.CreateObject("Wall").AddComponent<SpriteRenderer>();
        wall.sprite.filePath = content.Root() + "/white.svg";
        wall.sprite.size = {4, 2};
    }
    // The render system is destroyed before the runtime, as it is declared later, so the runtime
    // must let go of its pointer first.
    void TearDown() override { runtime.RemoveSystem(renderSystem.get()); }

    AmbientLight& AddDarkness() { return runtime.CreateObject("Darkness").AddComponent<AmbientLight>(); }
    // Half of the radius is at full brightness and the outer half fades. A radius of 0.8 is 40
    // pixels, of which the first 20 are full. The light is returned by reference so a test can
    // change it before the next step draws it.
    Light2D& AddLight(Vec2 at, float radius) {
        GameObject& lamp = runtime.CreateObject("Lamp");
        lamp.transform().localPosition = at;
        Light2D& light = lamp.AddComponent<Light2D>();
        light.radius = radius;
        light.falloff = 0.5f;
        return light;
    }
    // Steps one frame and then reads a pixel. At reads the frame already drawn, so a test calls
    // Render or steps the runtime once and can then read many points with At.
    SDL_Color Render(int x, int y) {
        runtime.Step(1 / 60.0f);
        return PixelAt(backend->Surface(), x, y);
    }
    SDL_Color At(int x, int y) { return PixelAt(backend->Surface(), x, y); }

    ContentFolder content;
    Runtime runtime{{content.Root(), "", 200, 100, true, 1}};
    std::unique_ptr<OffscreenBackend> backend;
    std::unique_ptr<RenderSystem> renderSystem;
};

TEST_F(LitScene, APointLightBrightensItsPoolAndLeavesTheRestAmbient) {
    AddDarkness();
    AddLight({0, 0}, 0.8f);
    const SDL_Color centre = Render(100, 50);
    EXPECT_TRUE(IsLit(centre)) << Describe(centre);
    EXPECT_TRUE(IsLit(At(112, 50))) << "within the hard inner half: " << Describe(At(112, 50));
    // Column 132 is 32 pixels from the centre, 0.8 of the radius, so it is in the fading part.
    // Column 160 is 60 pixels away, past the rim at 40.
    EXPECT_GT(At(132, 50).r, At(160, 50).r) << "dimmer towards the rim";
    for (const SDL_Point far : {SDL_Point{10, 10}, SDL_Point{190, 90}, SDL_Point{150, 50}})
        EXPECT_TRUE(IsAmbient(At(far.x, far.y))) << far.x << "," << far.y << ": " << Describe(At(far.x, far.y));
    EXPECT_TRUE(renderSystem->lights().LitLastFrame());
    EXPECT_EQ(renderSystem->lights().LightsLastFrame(), 1);
}

// The multiply into the picture works on the lights' bounds only: a light
// on a corner of the picture lights the corner's outermost pixels, and the
// picture just outside a light's bounds is ambient, as it is far away.
TEST_F(LitScene, LightsAtThePicturesEdgesLightItToTheLastPixel) {
    AddDarkness();
    AddLight({-2, 1}, 0.6f);  // the top-left corner
    AddLight({2, -1}, 0.6f);  // the bottom-right corner
    // The returned pixel is not needed; the call is there to draw the frame that At reads below.
    Render(0, 0);
    for (const SDL_Point corner : {SDL_Point{0, 0}, SDL_Point{1, 1}, SDL_Point{199, 99}, SDL_Point{198, 98}})
        EXPECT_TRUE(IsLit(At(corner.x, corner.y)))
            << corner.x << "," << corner.y << ": " << Describe(At(corner.x, corner.y));
    // A radius of 0.6 is 30 pixels. The nearest of these points to a light is (40, 40), about 57
    // pixels from the top-left corner.
    for (const SDL_Point dark : {SDL_Point{0, 99}, SDL_Point{199, 0}, SDL_Point{100, 50}, SDL_Point{40, 40}})
        EXPECT_TRUE(IsAmbient(At(dark.x, dark.y))) << dark.x << "," << dark.y << ": " << Describe(At(dark.x, dark.y));
}

// The torch stands at (-1, 0), and both points of a case lie 0.6 units from it. That is 0.3 of its
// length of 2, inside the full inner half, so only the direction decides whether a point is lit.
struct ConeCase {
    const char* name;
    float rotation;
    float scaleX;
    Vec2 inside;  // world points
    Vec2 behind;
};

class ConeLight : public LitScene, public testing::WithParamInterface<ConeCase> {};

// Maps world units to pixels for this scene's camera: 50 pixels per unit, the origin at (100, 50),
// and y turned over. World (-0.4, 0) becomes pixel (80, 50).
SDL_Point ToPixel(Vec2 world) {
    return {int(world.x * 50 + 100), int(50 - world.y * 50)};
}

// A 60 degree cone from (-1, 0), 2 units long.
TEST_P(ConeLight, LightsOnlyAlongWhereItPoints) {
    const ConeCase& c = GetParam();
    AddDarkness();
    Light2D& torch = AddLight({-1, 0}, 2);
    torch.coneAngle = 60;
    torch.transform().localRotation = c.rotation;
    // A negative x scale mirrors the object, and the cone must turn round with it. Unrotated, it
    // then points left and not right.
    torch.transform().localScale = {c.scaleX, 1, 1};
    runtime.Step(1 / 60.0f);
    const SDL_Point inside = ToPixel(c.inside), behind = ToPixel(c.behind);
    EXPECT_TRUE(IsLit(At(inside.x, inside.y))) << Describe(At(inside.x, inside.y));
    EXPECT_TRUE(IsAmbient(At(behind.x, behind.y))) << Describe(At(behind.x, behind.y));
}

INSTANTIATE_TEST_SUITE_P(Cases, ConeLight,
                         testing::Values(ConeCase{"Right", 0, 1, {-0.4f, 0}, {-1.6f, 0}},
                                         ConeCase{"Up", 90, 1, {-1, 0.6f}, {-1, -0.6f}},
                                         ConeCase{"MirroredFacesLeft", 0, -1, {-1.6f, 0}, {-0.4f, 0}},
                                         ConeCase{"NotSideways", 0, 1, {-0.4f, 0}, {-1, 0.6f}}),
                         [](const testing::TestParamInfo<ConeCase>& info) { return info.param.name; });

// A cone wider than a half turn lights all round but the wedge behind it.
TEST_F(LitScene, AWideConeLeavesOnlyTheWedgeBehindItDark) {
    AddDarkness();
    Light2D& lamp = AddLight({-1, 0}, 2);
    lamp.coneAngle = 270;
    runtime.Step(1 / 60.0f);
    // The cone spans 135 degrees to each side of straight right. The last point is offset by
    // (-0.3, 0.6) from the lamp, an angle of about 117 degrees, so it is behind the lamp and still
    // lit.
    for (const Vec2 lit : {Vec2{-0.4f, 0}, Vec2{-1, 0.6f}, Vec2{-1, -0.6f}, Vec2{-1.3f, 0.6f}}) {
        const SDL_Point p = ToPixel(lit);
        EXPECT_TRUE(IsLit(At(p.x, p.y))) << lit.x << "," << lit.y << ": " << Describe(At(p.x, p.y));
    }
    const SDL_Point behind = ToPixel({-1.8f, 0});
    EXPECT_TRUE(IsAmbient(At(behind.x, behind.y))) << Describe(At(behind.x, behind.y));
}

TEST_F(LitScene, WithoutAnAmbientLightThePictureIsUnlit) {
    runtime.Step(1 / 60.0f);
    // Taken with no light or darkness in the scene. The later frame must match it byte for byte,
    // so a light alone, or a disabled AmbientLight, may not change a single pixel.
    const std::vector<Uint8> before = Pixels(backend->Surface());
    AddLight({0, 0}, 0.8f);
    AmbientLight& darkness = AddDarkness();
    darkness.SetEnabled(false);
    runtime.Step(1 / 60.0f);
    EXPECT_EQ(Pixels(backend->Surface()), before);
    EXPECT_FALSE(renderSystem->lights().LitLastFrame());
}

TEST_F(LitScene, SwitchedOffLightsDoNotLight) {
    AddDarkness();
    Light2D& lamp = AddLight({0, 0}, 0.8f);
    lamp.Turn(false);
    Light2D& hidden = AddLight({1, 0}, 0.8f);
    // One light is switched off by itself and the other through its inactive object; both ways
    // must keep it out of the frame.
    hidden.gameObject().SetActive(false);
    EXPECT_TRUE(IsAmbient(Render(100, 50))) << Describe(At(100, 50));
    EXPECT_TRUE(IsAmbient(At(150, 50))) << Describe(At(150, 50));
    lamp.Turn(true);
    EXPECT_TRUE(IsLit(Render(100, 50)));
}

TEST_F(LitScene, LightsOfOneFalloffShareOneDrawCall) {
    AddDarkness();
    AddLight({-1, 0}, 0.5f);
    runtime.Step(1 / 60.0f);
    // The count with one light is the baseline, so the test does not depend on how many calls the
    // wall and the light pass need.
    const int oneLight = backend->DrawCallsLastFrame();
    AddLight({0, 0}, 0.5f);
    AddLight({1, 0}, 0.5f);
    runtime.Step(1 / 60.0f);
    // AddLight gives each lamp the same falloff, so the two extra lights must join the first one's
    // draw call and not add their own.
    EXPECT_EQ(backend->DrawCallsLastFrame(), oneLight);
    EXPECT_EQ(renderSystem->lights().LightsLastFrame(), 3);
    EXPECT_TRUE(IsLit(At(150, 50)));
}

TEST(LightPassHeadless, CountsTheLightsOnScreenAndDrawsNothing) {
    RegisterLightTypes();
    ContentFolder content;
    Runtime runtime{{content.Root(), "", 200, 100, true, 1}};
    NullBackend backend({200, 100});
    RenderSystem renderSystem(backend);
    runtime.AddSystem(FrameStage::Render, &renderSystem);
    runtime.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 1;
    runtime.CreateObject("Darkness").AddComponent<AmbientLight>();
    runtime.CreateObject("Lamp").AddComponent<Light2D>().radius = 1;
    GameObject& far = runtime.CreateObject("FarLamp");
    // With a radius of 1 this lamp reaches from x 9 to 11, while the camera sees x -2 to 2, so it
    // must not be counted.
    far.transform().localPosition = {10, 0};
    far.AddComponent<Light2D>().radius = 1;
    runtime.Step(1 / 60.0f);
    EXPECT_EQ(renderSystem.lights().LightsLastFrame(), 1);
    EXPECT_TRUE(renderSystem.lights().LitLastFrame());
    EXPECT_TRUE(backend.Draws().empty());
    runtime.RemoveSystem(&renderSystem);
}

// The first argument is the distance from the centre as a share of the radius, the second the
// falloff. Falloff 0 keeps full brightness until the rim, 0.5 fades over the outer half, and 1
// fades the whole way from the centre.
TEST(LightPassBrightness, ShapesTheEdgeByFalloff) {
    EXPECT_FLOAT_EQ(LightPass::Brightness(0.99f, 0), 1) << "a hard edge is full to the rim";
    EXPECT_FLOAT_EQ(LightPass::Brightness(1, 0), 0);
    EXPECT_FLOAT_EQ(LightPass::Brightness(0.4f, 0.5f), 1) << "the inner half of a half-soft light is full";
    EXPECT_GT(LightPass::Brightness(0.1f, 1), LightPass::Brightness(0.5f, 1));
    EXPECT_GT(LightPass::Brightness(0.5f, 1), LightPass::Brightness(0.9f, 1));
}

}  // namespace
}  // namespace eng
