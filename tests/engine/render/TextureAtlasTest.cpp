/*
 * Checks that small pictures packed onto shared atlas pages look right and that page space is
 * reused. The first test goes the whole way, from submitted draws through RenderQueue and
 * TextureCache to pixels, and compares them with a raster blitted by SDL alone. The second drives
 * TextureAtlas directly with blank surfaces, filling, releasing and refilling cells. There each
 * step relies on the state left by the one before, so their order matters.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include <cstdlib>
#include <memory>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {

std::unique_ptr<OffscreenBackend> Backend(Vec2Int size = {200, 200}) {
    std::string error;
    auto backend = OffscreenBackend::Create(size, &error);
    // A GoogleTest ASSERT cannot be used in a function that returns a value, so a failure is only
    // recorded here and each caller must check for null itself.
    EXPECT_NE(backend, nullptr) << error;
    return backend;
}

ScreenDraw SquareAt(const std::string& path, float x, float y, float side) {
    ScreenDraw draw;
    draw.svgPath = path;
    draw.position = {x, y};
    draw.size = {side, side};
    return draw;
}

// Small art shares a page and goes out in one draw call, drawn as a texture
// of its own would draw it; large art keeps a texture of its own.
TEST(TextureAtlas, SmallArtSharesAPageAndDrawsAsItsOwnTextureWould) {
    auto backend = Backend();
    ASSERT_NE(backend, nullptr);
    TextureCache cache(*backend);
    RenderQueue queue(&cache);
    const std::string square = test::RenderFixture("square.svg");
    const CameraView camera{{0, 0}, 5.4f, {200, 200}};

    backend->BeginFrame({0, 0, 0, 1});
    queue.Submit(SquareAt(square, 10, 10, 16));
    queue.Submit(SquareAt(square, 40, 10, 24));
    queue.Submit(SquareAt(square, 80, 10, 40));
    queue.Flush(*backend, camera);
    EXPECT_EQ(backend->DrawCallsThisFrame(), 1) << "three sizes of art, one page, one call";
    const Texture* small = cache.GetSvg(square, 16, 16);
    const Texture* middle = cache.GetSvg(square, 24, 24);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(small->sdl, middle->sdl);
    EXPECT_EQ(small->atlasPage, 0);
    // The first picture must end where the second begins, or before it. The small allowance lets
    // the two edges touch despite float rounding.
    EXPECT_LT(small->u1, middle->u0 + 1e-6f) << "side by side, not over each other";
    const Texture* large = cache.GetSvg(square, 300, 300);
    ASSERT_NE(large, nullptr);
    // An atlasPage of -1 marks a texture that is on no page.
    EXPECT_EQ(large->atlasPage, -1);
    EXPECT_NE(large->sdl, small->sdl);

    // The 16 px square drawn 1:1 against the same raster blitted on its own.
    SDL_RWops* file = SDL_RWFromFile(square.c_str(), "rb");
    // A height of 0 lets SDL_image derive it from the picture's shape. The call does not close the
    // stream, so that is done by hand.
    SDL_Surface* raster = IMG_LoadSizedSVG_RW(file, 16, 0);
    SDL_RWclose(file);
    ASSERT_NE(raster, nullptr);
    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(expected, nullptr, SDL_MapRGBA(expected->format, 0, 0, 0, 255));
    SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_BLEND);
    SDL_Rect at{10, 10, 16, 16};
    SDL_BlitSurface(raster, nullptr, expected, &at);
    SDL_Surface* drawn = backend->Surface();
    int worst = 0;
    // The square covers pixels 10 to 25, so this window adds two pixels on every side, where
    // colour bleeding in from a neighbour on the page would show.
    for (int y = 8; y < 28; ++y) {
        for (int x = 8; x < 28; ++x) {
            // The pitch is in bytes and a pixel takes four, hence the division. The shifts below
            // compare the three colour channels and leave out alpha.
            const Uint32 a = static_cast<const Uint32*>(drawn->pixels)[y * drawn->pitch / 4 + x];
            const Uint32 b = static_cast<const Uint32*>(expected->pixels)[y * expected->pitch / 4 + x];
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
        }
    }
    EXPECT_LE(worst, 2) << "the picture's own pixels, none of its neighbours on the page";
    SDL_FreeSurface(expected);
    SDL_FreeSurface(raster);
}

// Pages fill up and then refuse; a released cell is taken by the next
// picture that fits in it, and a page whose pictures are all released gives
// its pixels back until a picture needs a page again.
TEST(TextureAtlas, AFullAtlasRefusesUntilAPictureIsReleased) {
    auto backend = Backend();
    ASSERT_NE(backend, nullptr);
    const int pageSide = 512, maxPages = 2;
    TextureAtlas atlas(backend->Sdl(), pageSide, maxPages);
    SDL_Surface* cell =
        SDL_CreateRGBSurfaceWithFormat(0, TextureAtlas::kMaxSide, TextureAtlas::kMaxSide, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(cell, nullptr);
    // Each cell needs its picture's side plus a border of one pixel on both sides, hence the 2.
    const int perSide = pageSide / (TextureAtlas::kMaxSide + 2);
    const int perPage = perSide * perSide;
    std::vector<Texture> placed(size_t(perPage * maxPages));
    for (Texture& p : placed)
        ASSERT_TRUE(atlas.Place(cell, &p));
    EXPECT_EQ(atlas.PageCount(), maxPages);
    Texture more;
    EXPECT_FALSE(atlas.Place(cell, &more)) << "full: the art keeps a texture of its own";

    // The released entry is still read below for its old page and corner, so it must not be
    // overwritten until those checks are done.
    atlas.Release(placed[1]);
    ASSERT_TRUE(atlas.Place(cell, &more)) << "the released cell is taken again";
    EXPECT_EQ(more.atlasPage, placed[1].atlasPage);
    EXPECT_FLOAT_EQ(more.u0, placed[1].u0);
    EXPECT_FLOAT_EQ(more.v0, placed[1].v0);
    // The entry now describes the cell's new holder, so the loop that empties the page releases
    // each cell exactly once.
    placed[1] = more;
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    atlas.Release(placed[2]);
    ASSERT_TRUE(atlas.Place(small, &more)) << "smaller art fits a larger cell";
    EXPECT_EQ(more.cellW, placed[2].cellW) << "and gives the whole cell back later";
    placed[2] = more;

    // This relies on pages being filled one after another, so that the first perPage entries are
    // all on one page.
    for (int i = 0; i < perPage; ++i)
        atlas.Release(placed[size_t(i)]);
    EXPECT_EQ(atlas.PageCount(), maxPages - 1) << "an emptied page gives its pixels back";
    ASSERT_TRUE(atlas.Place(cell, &more));
    EXPECT_EQ(atlas.PageCount(), maxPages);
    // The border puts the first picture at pixel 1, so u0 is 1/512.
    EXPECT_FLOAT_EQ(more.u0, 1.0f / float(pageSide)) << "a fresh page, from the top-left past the border";
    // Only the width is over the limit, by a single pixel; the height of 8 would fit easily.
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, TextureAtlas::kMaxSide + 1, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_FALSE(atlas.Place(big, &more)) << "too large for a page's shelf";
    // Place leaves the surfaces with the caller, which is why one cell could be placed many times
    // and is freed here.
    SDL_FreeSurface(big);
    SDL_FreeSurface(small);
    SDL_FreeSurface(cell);
}

}  // namespace
}  // namespace eng
