/*
 * Drives a headless runtime and render system frame by frame to check when textures are made, kept
 * as spare, dropped and made again, and how the byte budgets behind that are set. A test changes
 * the settings or switches rooms on and off, steps a frame, then reads counts and bytes from the
 * texture cache or its store, so a change is looked for after the frame that follows it. One test
 * leaves the render system out and works the cache directly through slots. The last two write
 * settings/render.json into a content folder and check which values Load takes and which stay at
 * their defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

namespace eng {
namespace {

// Rooms of one sprite each, side by side in view, drawn by a headless render
// stage that keeps its draws (so textures are made and counted as pixels).
class SwitchedOffArt : public testing::Test {
protected:
    static constexpr int kRooms = 6;

    void SetUp() override {
        runtime.AddSystem(FrameStage::Render, &renderSystem);
        runtime.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 4;
        for (int i = 0; i < kRooms; ++i) {
            GameObject& room = runtime.CreateObject("Room" + std::to_string(i));
            // The rooms stand at x = -5, -3, -1, 1, 3 and 5. The widest sprite is 0.5 + 0.25 * 5 =
            // 1.75, less than the spacing of 2, so neighbours do not overlap.
            room.transform().localPosition = {-5.0f + 2.0f * float(i), 0, 0};
            auto& art = room.AddComponent<SpriteRenderer>();
            art.sprite.filePath = square;
            // A size of its own per room, so each room has a texture of its own.
            art.sprite.size = {0.5f + 0.25f * float(i), 0.5f + 0.25f * float(i)};
            rooms.push_back(&room);
        }
    }
    // Members are destroyed in reverse order, renderSystem before runtime, so the system has to be
    // taken out of the runtime while both still exist.
    void TearDown() override { runtime.RemoveSystem(&renderSystem); }

    void Frame() { runtime.Step(1 / 60.0); }
    const TextureCache& textures() { return renderSystem.textures(); }
    // Valid only after MeasureRooms has filled textureBytes; before that the vector is empty and
    // the index is out of range.
    size_t BytesOfRoom(int i) const { return textureBytes[size_t(i)]; }
    // Each room's texture bytes, drawn alone (a room's is smaller than the next one's).
    void MeasureRooms() {
        // One room is active per pass, so the bytes in use after the frame are that room's alone.
        // This relies on starting with an empty cache, so call it before any other frame.
        for (int i = 0; i < kRooms; ++i) {
            for (int j = 0; j < kRooms; ++j)
                rooms[size_t(j)]->SetActive(i == j);
            Frame();
            textureBytes.push_back(textures().store().BytesUsed());
            // Without this the texture of the room just measured could stay on as spare and be
            // counted in the next room's bytes.
            Clear();
        }
        for (GameObject* room : rooms)
            room->SetActive(true);
    }
    void Clear() { renderSystem.textures().Clear(); }

    const std::string square = test::RenderFixture("square.svg");
    // The order of these members matters: runtime is built from content's root and renderSystem
    // from backend, so each must come after what it uses.
    ContentFolder content;
    Runtime runtime{{content.Root(), "", 800, 400, true, 1}};
    NullBackend backend{{800, 400}, NullBackend::Records::Keep};
    RenderSystem renderSystem{backend};
    std::vector<GameObject*> rooms;
    std::vector<size_t> textureBytes;
};

TEST_F(SwitchedOffArt, ARoomsArtIsReleasedWhenItIsSwitchedOffAndMadeAgainWhenItComesBack) {
    RenderSettings settings;
    settings.spareTextureBudgetBytes = 0;  // nothing is kept for a room switched off
    renderSystem.Configure(settings);
    Frame();
    ASSERT_EQ(textures().Count(), size_t(kRooms));

    rooms[2]->SetActive(false);
    Frame();
    EXPECT_EQ(textures().Count(), size_t(kRooms - 1)) << "its texture went with it";
    // A second frame with nothing changed shows that the count has settled: the texture is neither
    // made again nor are others dropped late.
    Frame();
    EXPECT_EQ(textures().Count(), size_t(kRooms - 1));

    rooms[2]->SetActive(true);
    Frame();
    EXPECT_EQ(textures().Count(), size_t(kRooms)) << "made again for its first draw";
    // Exactly six textured draws are expected, so Draws() has to cover the last frame alone;
    // summed over the four frames it would be 6 + 5 + 5 + 6 = 22.
    size_t textured = 0;
    for (const NullBackend::DrawRecord& draw : backend.Draws())
        textured += draw.texture ? 1 : 0;
    EXPECT_EQ(textured, size_t(kRooms)) << "every room draws";
}

TEST_F(SwitchedOffArt, ArtAnotherRendererStillDrawsStays) {
    RenderSettings settings;
    settings.spareTextureBudgetBytes = 0;
    renderSystem.Configure(settings);
    // The last room's twin: the same file at the same size.
    GameObject& twin = runtime.CreateObject("Twin");
    auto& art = twin.AddComponent<SpriteRenderer>();
    // Copying the whole sprite gives the twin the same file and size, which is what lets both
    // renderers share one texture.
    art.sprite = rooms.back()->GetComponent<SpriteRenderer>()->sprite;
    Frame();
    // Seven renderers are active but six textures are expected, because the twin adds none of its
    // own.
    ASSERT_EQ(textures().Count(), size_t(kRooms));
    rooms.back()->SetActive(false);
    Frame();
    Frame();
    EXPECT_EQ(textures().Count(), size_t(kRooms)) << "the twin still draws it";
    // The shared texture is still in use through the twin, so it must not count as spare; with a
    // spare budget of 0 it would otherwise have to go.
    EXPECT_EQ(textures().SpareBytes(), 0u);
}

TEST_F(SwitchedOffArt, TheSpareBudgetKeepsTheRoomsLeftLastAndTheWholeBudgetHolds) {
    // Measuring comes first because both budgets below are sums of the measured bytes. It also
    // leaves the cache empty and every room switched on.
    MeasureRooms();
    // Room for the spare art of rooms 3 and 4, no more.
    RenderSettings settings;
    settings.spareTextureBudgetBytes = BytesOfRoom(3) + BytesOfRoom(4);
    // Exactly the sum of all six rooms, so the full view just fits and one extra texture would
    // break the limit.
    settings.textureBudgetBytes =
        BytesOfRoom(0) + BytesOfRoom(1) + BytesOfRoom(2) + BytesOfRoom(3) + BytesOfRoom(4) + BytesOfRoom(5);
    renderSystem.Configure(settings);
    Frame();
    ASSERT_EQ(textures().Count(), size_t(kRooms));
    // Each room gets a frame of its own after it is switched off, which gives the spare textures a
    // clear order of age, room 0 the oldest. If bytes went exactly as the square of the side, the
    // spares would end at 0.25 + 0.5625 + 1 + 1.5625 + 2.25 = 5.625 against a budget of 3.8125,
    // and dropping rooms 0, 1 and 2 brings them to just that.
    for (int i = 0; i < kRooms - 1; ++i) {
        rooms[size_t(i)]->SetActive(false);
        Frame();
        EXPECT_LE(textures().SpareBytes(), settings.spareTextureBudgetBytes) << "after room " << i;
        EXPECT_LE(textures().BytesUsed(), settings.textureBudgetBytes) << "after room " << i;
    }
    // Rooms 0..4 are off; the oldest spare art went until 3 and 4 fitted.
    EXPECT_EQ(textures().Count(), 3u) << "room 5's art and the spare art of rooms 3 and 4";
    // Room 4's texture should pass from spare back to in use, which leaves the count at 3; making
    // another one for it would raise the count.
    const size_t before = textures().Count();
    rooms[4]->SetActive(true);
    Frame();
    EXPECT_EQ(textures().Count(), before) << "stepping back finds the last room's art still made";
}

// Art is rasterised at the pixels it is drawn at: a picture four times the
// budget picture's area would otherwise make the room in view again every frame.
TEST(TextureBudgets, GrowWithThePicturesAreaAndFollowItsChanges) {
    ContentFolder content;
    Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};
    // 3200 by 1480 has four times the area of 1600 by 740, so the budgets set below are expected
    // to grow from 40 to 160 MiB and from 10 to 40 MiB.
    NullBackend backend{{3200, 1480}, NullBackend::Records::Keep};
    RenderSystem renderSystem{backend};
    runtime.AddSystem(FrameStage::Render, &renderSystem);
    RenderSettings settings;
    settings.textureBudgetBytes = size_t(40) << 20;
    settings.spareTextureBudgetBytes = size_t(10) << 20;
    renderSystem.Configure(settings);
    // Held by reference across the steps, so the checks below read the store's current budgets and
    // not a copy from before the resize.
    const TextureStore& store = renderSystem.textures().store();
    runtime.Step(1 / 60.0);
    EXPECT_EQ(store.BudgetBytes(), size_t(160) << 20);
    EXPECT_EQ(store.SpareBudgetBytes(), size_t(40) << 20);
    // This is a quarter of the area of 1600 by 740. Scaling down would give 10 and 2.5 MiB, but
    // the configured 40 and 10 act as a lower bound.
    backend.SetOutputSize({800, 370});
    runtime.Step(1 / 60.0);
    EXPECT_EQ(store.BudgetBytes(), size_t(40) << 20) << "a smaller picture keeps the budget as set";
    EXPECT_EQ(store.SpareBudgetBytes(), size_t(10) << 20);
    // The local renderSystem is destroyed before runtime, so it is unregistered first, as the
    // fixture does in TearDown.
    runtime.RemoveSystem(&renderSystem);
}

TEST(TextureSlot, ARendererLooksItsTextureUpAgainOnceTheCacheDroppedIt) {
    NullBackend backend;
    TextureCache cache(backend);
    const std::string square = test::RenderFixture("square.svg");
    TextureSlot slot;
    backend.BeginFrame({});
    // GetSvg makes the texture when there is none and leaves its handle in the slot; Find, used
    // further down, looks without making one.
    const Texture* first = cache.GetSvg(slot, square, 64, 64);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(slot.Holds());
    backend.BeginFrame({});
    EXPECT_EQ(cache.Find(slot, square, 64, 64), first) << "kept, no lookup needed";
    cache.Clear();
    backend.BeginFrame({});
    // The slot still carries its old handle here. Find has to answer null instead of the pointer
    // from before Clear, which is what tells a renderer to ask GetSvg again.
    EXPECT_EQ(cache.Find(slot, square, 64, 64), nullptr) << "the handle finds the texture gone";
    const Texture* again = cache.GetSvg(slot, square, 64, 64);
    ASSERT_NE(again, nullptr);
    // Looking up by file and size without a slot must reach the same texture, so the slot is a
    // shortcut and not a second place of storage.
    EXPECT_EQ(cache.Find(square, 64, 64), again);
    EXPECT_EQ(cache.GetSvg(slot, square, 200, 200)->width, TextureCache::QuantiseSize(200))
        << "a new size is a new texture";
    // The 64 and 200 pixel textures are both held: moving the slot on to a new size does not drop
    // the old one.
    EXPECT_EQ(cache.Count(), 2u);

    // A render stage made again: its store numbers its textures afresh, and
    // the slot's handle from the first must not name one of them.
    TextureCache other(backend);
    // 300 pixels differs from the 64 asked for below, so a lookup by file and size in this cache
    // cannot succeed either.
    TextureSlot elsewhere;
    backend.BeginFrame({});
    ASSERT_NE(other.GetSvg(elsewhere, square, 300, 300), nullptr);
    TextureSlot fromFirst;
    // Each of the two caches has now made exactly one texture, so handles that were bare numbers
    // could match. Find must tell the caches apart and return null, not the 300 pixel texture.
    TextureCache firstMade(backend);
    ASSERT_NE(firstMade.GetSvg(fromFirst, square, 64, 64), nullptr);
    EXPECT_EQ(other.Find(fromFirst, square, 64, 64), nullptr) << "not made by this cache";
}

TEST(RenderSettings, ReadsTheBudgetsAndKeepsTheDefaultForWhatIsWrong) {
    struct Case {
        const char* text;
        size_t budget;
        size_t spare;
        int pages;
        int workers;
    };
    // The expected fallbacks come from a default-constructed object, so changing a default does
    // not break this table.
    const RenderSettings defaults;
    // Each key falls back on its own: in the second case the text "lots" leaves the budget at its
    // default while the spare 8 MiB is still read. Zero and negative values are refused like wrong
    // types. A root that is a list, or text that does not parse, leaves every value at its
    // default.
    const Case cases[] = {
        {R"({"textureBudgetMiB": 40, "spareTextureBudgetMiB": 8, "atlasPages": 2, "artWorkers": 3})", size_t(40) << 20,
         size_t(8) << 20, 2, 3},
        {R"({"textureBudgetMiB": "lots", "spareTextureBudgetMiB": 8})", defaults.textureBudgetBytes, size_t(8) << 20,
         defaults.atlasPages, defaults.artWorkers},
        {R"({"textureBudgetMiB": 0, "atlasPages": -1, "artWorkers": 0})", defaults.textureBudgetBytes,
         defaults.spareTextureBudgetBytes, defaults.atlasPages, defaults.artWorkers},
        {R"([48, 12])", defaults.textureBudgetBytes, defaults.spareTextureBudgetBytes, defaults.atlasPages,
         defaults.artWorkers},
        {R"({"textureBudgetMiB": 4)", defaults.textureBudgetBytes, defaults.spareTextureBudgetBytes,
         defaults.atlasPages, defaults.artWorkers},
    };
    for (const Case& c : cases) {
        ContentFolder content;
        content.Write("settings/render.json", c.text);
        Runtime runtime{{content.Root(), "", 200, 100, true, 1}};
        const RenderSettings read = RenderSettings::Load(runtime.assets());
        EXPECT_EQ(read.textureBudgetBytes, c.budget) << c.text;
        EXPECT_EQ(read.spareTextureBudgetBytes, c.spare) << c.text;
        EXPECT_EQ(read.atlasPages, c.pages) << c.text;
        EXPECT_EQ(read.artWorkers, c.workers) << c.text;
    }
    ContentFolder empty;
    Runtime runtime{{empty.Root(), "", 200, 100, true, 1}};
    EXPECT_EQ(RenderSettings::Load(runtime.assets()).textureBudgetBytes, defaults.textureBudgetBytes)
        << "no file: the defaults";
}

// The start art is read whole, in its order, or not at all: half a list would
// make the atlas in another order than the first picture does.
TEST(RenderSettings, ReadsTheStartArtInItsOrderOrLeavesItOutWhole) {
    struct Case {
        const char* startArt;
        std::vector<std::string> sprites;
        int height;
    };
    // Only the first list is well formed. The others have a width of 0, an entry without a width,
    // no screenHeight, an object where the list of pairs belongs, and a bare list without the
    // object around it. In the second, one bad entry discards the good one before it too.
    const Case cases[] = {
        {R"({"screenHeight": 740, "sprites": [["sprites/b", 30], ["sprites/a", 1723]]})",
         {"sprites/b", "sprites/a"},
         740},
        {R"({"screenHeight": 740, "sprites": [["sprites/b", 30], ["sprites/a", 0]]})", {}, 0},
        {R"({"screenHeight": 740, "sprites": [["sprites/b"]]})", {}, 0},
        {R"({"sprites": [["sprites/b", 30]]})", {}, 0},
        {R"({"screenHeight": 740, "sprites": {"sprites/b": 30}})", {}, 0},
        {R"([["sprites/b", 30]])", {}, 0},
    };
    // The wrong lists log warnings on purpose. They are counted through Lines(), which has to keep
    // recording while echo is off.
    Log::SetEcho(false);
    for (const Case& c : cases) {
        ContentFolder content;
        content.Write("settings/render.json", std::string(R"({"atlasPages": 1, "startArt": )") + c.startArt + "}");
        Runtime runtime{{content.Root(), "", 200, 100, true, 1}};
        // Log lines pile up over the cases, so the difference is what counts. It is taken after
        // the runtime is built, which keeps lines from its construction out of the count.
        const size_t linesBefore = Log::Lines().size();
        const RenderSettings read = RenderSettings::Load(runtime.assets());
        std::vector<std::string> sprites;
        for (const RenderSettings::StartArt& art : read.startArt)
            sprites.push_back(art.sprite);
        EXPECT_EQ(sprites, c.sprites) << c.startArt;
        EXPECT_EQ(read.startArtScreenHeight, c.height) << c.startArt;
        EXPECT_EQ(Log::Lines().size() - linesBefore, c.sprites.empty() ? 1u : 0u) << "one warning for a wrong list";
        EXPECT_EQ(read.atlasPages, 1) << "the rest is read all the same";
    }
    ContentFolder content;
    // The broken startArt stands between two good lists, to show that a wrong list empties itself
    // and leaves its neighbours alone.
    content.Write("settings/render.json",
                  R"({"loadingArt": {"screenHeight": 600, "sprites": [["sprites/bg", 900]]}, "startArt": 3,
                      "standbyArt": {"screenHeight": 740, "sprites": [["sprites/cellar", 1723]]}})");
    Runtime runtime{{content.Root(), "", 200, 100, true, 1}};
    const RenderSettings read = RenderSettings::Load(runtime.assets());
    ASSERT_EQ(read.loadingArt.size(), 1u) << "the loading screen's list is read the same way, and alone";
    EXPECT_EQ(read.loadingArt[0].sprite, "sprites/bg");
    EXPECT_EQ(read.loadingArt[0].rasterWidth, 900);
    EXPECT_EQ(read.loadingArtScreenHeight, 600);
    EXPECT_TRUE(read.startArt.empty());
    ASSERT_EQ(read.standbyArt.size(), 1u) << "and the standby list";
    EXPECT_EQ(read.standbyArt[0].sprite, "sprites/cellar");
    EXPECT_EQ(read.standbyArtScreenHeight, 740);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace eng
