/*
 * Runs the same one-sprite scene through a NullBackend that keeps its draw records and through one
 * that skips them. The frame counter must advance in both cases, while draw calls are counted only
 * where records are kept.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

namespace eng {
namespace {

// A camera and a sprite with real art, drawn by a headless render stage
// that keeps its draw records or skips building them.
int DrawCallsOfOneSpriteFrame(NullBackend::Records records) {
    ContentFolder content;
    content.Write("box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                             R"(<rect width="100" height="100" fill="#808080"/></svg>)");
    Runtime runtime{{content.Root(), "", 200, 100, true, 1}};
    NullBackend backend({200, 100}, records);
    RenderSystem renderSystem(backend);
    runtime.AddSystem(FrameStage::Render, &renderSystem);
    runtime.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 1;
    auto& sprite = runtime.CreateObject("Box").AddComponent<SpriteRenderer>();
    sprite.sprite.filePath = content.Root() + "/box.svg";
    sprite.sprite.size = {1, 1};
    // Two frames are stepped, yet one draw is expected, so the records must cover the last frame
    // and not pile up.
    runtime.Step(1 / 60.0);
    runtime.Step(1 / 60.0);
    // The render system is declared after the runtime and so is destroyed first; it is removed
    // here so that the runtime keeps no pointer to it.
    runtime.RemoveSystem(&renderSystem);
    EXPECT_EQ(int(backend.Draws().size()), backend.DrawCallsLastFrame());
    EXPECT_EQ(backend.FrameIndex(), 2u) << "frames are counted either way";
    return backend.DrawCallsLastFrame();
}

TEST(HeadlessDraws, AreBuiltOnlyWhenSomethingReadsThem) {
    EXPECT_EQ(DrawCallsOfOneSpriteFrame(NullBackend::Records::Keep), 1);
    EXPECT_EQ(DrawCallsOfOneSpriteFrame(NullBackend::Records::Skip), 0);
}

}  // namespace
}  // namespace eng
