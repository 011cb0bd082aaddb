/*
 * Renders a small interface through the real render stage into an offscreen surface and checks
 * chosen pixels. SetUp creates the backend, registers a RenderSystem with the scene's runtime and
 * builds the canvas; a single runtime step then draws it. Expected colours come from the backdrop,
 * the vector fixtures and the colours set on the components, so a change of layout or fixtures
 * means moving the sample points.
 */
#include <gtest/gtest.h>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace eng::test {
namespace {

// Finds the fixtures next to this source file, so __FILE__ has to use forward slashes and resolve
// from the directory the test runs in.
std::string Fixture(const std::string& name) {
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/fixtures/" + name;
}

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    Uint32 value = 0;
    // Rows are pitch bytes apart, which may exceed width * 4, and a pixel is taken to be four
    // bytes. SDL_GetRGBA then sorts out the channel order from the surface's format.
    SDL_memcpy(&value, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    SDL_UnlockSurface(surface);
    SDL_Color c{};
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// The tolerance applies to each channel separately, and alpha is not compared.
bool Near(SDL_Color c, int r, int g, int b, int tolerance = 10) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

std::string Describe(SDL_Color c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A small interface drawn by the render stage itself into an offscreen
// picture of the phone screen (the canvas is a renderer: no other wiring).
class CanvasRender : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        backend = OffscreenBackend::Create({1600, 740}, &error);
        ASSERT_NE(backend, nullptr) << error;
        renderSystem = std::make_unique<RenderSystem>(*backend);
        scene.runtime.AddSystem(FrameStage::Render, renderSystem.get());
        font.filePath = std::string(GAME_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";
        BuildInterface();
    }
    // The runtime lives in the scene, which is declared first and so outlives the render system.
    // The system has to be removed before it is destroyed.
    void TearDown() override { scene.runtime.RemoveSystem(renderSystem.get()); }

    Image& AddPicture(GameObject& parent, const std::string& name, const std::string& svg, Vec2 at, Vec2 size) {
        Image& image = *scene.AddImage(parent, name, at, size).GetComponent<Image>();
        image.sprite.filePath = Fixture(svg);
        // The size gives the picture its proportions, which preserveAspect relies on: two to one
        // for the badge, three to one otherwise.
        image.sprite.size = svg == "badge.svg" ? Vec2{2, 1} : Vec2{3, 1};
        return image;
    }
    Text& AddText(GameObject& parent, const std::string& name, const std::string& text, float size) {
        // Anchors at opposite corners with no extra size stretch the label over its whole parent.
        GameObject& object = scene.AddElement(parent, name, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        Text& label = object.AddComponent<Text>();
        label.text = text;
        label.font = font;
        label.fontSize = size;
        return label;
    }
    GameObject& AddButton(GameObject& parent, const std::string& name, Vec2 at) {
        Image& face = AddPicture(parent, name, "button.svg", at, {360, 120});
        face.gameObject().AddComponent<Button>();
        AddText(face.gameObject(), "Label", "Play", 48);
        return face.gameObject();
    }

    // Positions are offsets from the screen's centre with y pointing up, one unit to a pixel. On
    // the 1600 x 740 screen the centre is (800, 370), so the badge at (-500, 100) is centred on
    // pixel (300, 270).
    void BuildInterface() {
        GameObject& root = scene.AddCanvas("Canvas").gameObject();
        // Stretched over the canvas and made 80 smaller in each direction, which leaves a margin
        // of 40 on each side.
        GameObject& backdrop = scene.AddElement(root, "Backdrop", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80}});
        backdrop.AddComponent<Image>().color = {0.1f, 0.1f, 0.18f, 1};
        // A two to one picture in a 300 x 300 rect shrinks to 300 x 150. It covers rows 195 to
        // 345, so row 160 inside the rect still shows the backdrop.
        AddPicture(root, "Badge", "badge.svg", {-500, 100}, {300, 300}).preserveAspect = true;
        AddButton(root, "PlayButton", {0, -150});
        AddButton(root, "FadedButton", {450, -150}).AddComponent<CanvasGroup>().alpha = 0.4f;
        GameObject& message =
            scene.AddElement(root, "Message", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {1200, 100}});
        message.AddComponent<Text>();
        Text& text = *message.GetComponent<Text>();
        text.text = "Find the <color=green>key</color>, then <color=#ff5050>run</color>";
        text.font = font;
        text.fontSize = 56;
        AddPicture(root, "Mirrored", "badge.svg", {-500, -150}, {300, 150}).transform().localScale = {-1, 1, 1};
        // A positive angle turns counterclockwise, which takes the dot from the left side to the
        // bottom.
        AddPicture(root, "Turned", "badge.svg", {-250, -150}, {200, 100}).transform().localRotation = 90;
        GameObject& panel = scene.AddImage(root, "Panel", {500, 100}, {300, 100});
        panel.GetComponent<Image>()->color = {1, 0, 0, 1};
        scene.AddImage(panel, "Inner", {0, 0}, {100, 50}).GetComponent<Image>()->color = {0, 0, 1, 1};
    }

    // The right and bottom edges are excluded. The match is a plain function pointer, so only
    // lambdas without captures fit.
    int CountPixels(SDL_Surface* s, SDL_Rect area, bool (*match)(SDL_Color)) {
        int count = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                count += match(PixelAt(s, x, y));
        return count;
    }

    UiScene scene;
    Font font;
    // Declared before the render system, which holds on to it, so that it is destroyed after it.
    std::unique_ptr<OffscreenBackend> backend;
    std::unique_ptr<RenderSystem> renderSystem;
};

TEST_F(CanvasRender, DrawsImagesButtonsAndMarkedUpTextInHierarchyOrder) {
    const std::string path = testing::TempDir() + "ui_canvas.png";
    // Has to be requested before the step, because the step draws the frame and writes the file.
    renderSystem->RequestScreenshot(path);
    scene.runtime.Step(0);
    ASSERT_TRUE(renderSystem->screenshotWritten()) << renderSystem->screenshotError();
    SDL_Surface* s = backend->Surface();

    EXPECT_TRUE(Near(PixelAt(s, 60, 60), 26, 26, 46)) << "backdrop " << Describe(PixelAt(s, 60, 60));
    EXPECT_TRUE(Near(PixelAt(s, 225, 270), 192, 32, 32)) << "badge's dot " << Describe(PixelAt(s, 225, 270));
    EXPECT_TRUE(Near(PixelAt(s, 300, 160), 26, 26, 46))
        << "the badge keeps its shape, leaving its rect's top bare " << Describe(PixelAt(s, 300, 160));
    EXPECT_TRUE(Near(PixelAt(s, 375, 520), 192, 32, 32))
        << "mirrored: the dot on the right " << Describe(PixelAt(s, 375, 520));
    EXPECT_TRUE(Near(PixelAt(s, 550, 570), 192, 32, 32))
        << "turned a quarter: the dot at the bottom " << Describe(PixelAt(s, 550, 570));
    EXPECT_TRUE(Near(PixelAt(s, 1300, 270), 0, 0, 255)) << "a child draws over its parent";
    // The panel spans x 1150 to 1450 and its child 1250 to 1350, so x = 1180 shows the panel
    // alone.
    EXPECT_TRUE(Near(PixelAt(s, 1180, 270), 255, 0, 0));

    // The faded button is the full one at 40 % over the backdrop.
    const SDL_Color full = PixelAt(s, 680, 480), faded = PixelAt(s, 1130, 480);
    EXPECT_TRUE(
        Near(faded, int(full.r * 0.4f + 26 * 0.6f), int(full.g * 0.4f + 26 * 0.6f), int(full.b * 0.4f + 46 * 0.6f), 6))
        << Describe(full) << " faded to " << Describe(faded);

    const SDL_Rect messageArea{200, 120, 1200, 100};
    // Counts pixels in the message's rect instead of sampling one, so the exact place of the
    // glyphs does not matter.
    EXPECT_GT(CountPixels(s, messageArea, [](SDL_Color c) { return c.g > 100 && c.r < 60 && c.b < 60; }), 50)
        << "green key";
    EXPECT_GT(CountPixels(s, messageArea, [](SDL_Color c) { return c.r > 200 && c.g < 110 && c.b < 110; }), 50)
        << "red run";
    EXPECT_GT(CountPixels(s, {620, 460, 360, 120}, [](SDL_Color c) { return c.r > 230 && c.g > 230 && c.b > 230; }), 50)
        << "white label on the button";
}

}  // namespace
}  // namespace eng::test
