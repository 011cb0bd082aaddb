#include "engine/render/SvgBands.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/RenderTestSupport.h"
#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

SDL_Surface* RasteriseWhole(const std::string& svg, int width) {
    SDL_RWops* memory = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(memory, width, 0);
    SDL_RWclose(memory);
    return surface;
}

struct Difference {
    int largest = 0;  // per channel
    int pixels = 0;   // differing in any channel
};

Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
    Difference d;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int pixel = 0;
            for (int channel = 0; channel < 4; ++channel)
                pixel = std::max(pixel, std::abs(rowA[4 * x + channel] - rowB[4 * x + channel]));
            d.largest = std::max(d.largest, pixel);
            d.pixels += pixel > 0;
        }
    }
    return d;
}

// How much a row differs from the one above it, summed over its bytes.
long RowStep(const SDL_Surface* surface, int row) {
    const auto* above = static_cast<const unsigned char*>(surface->pixels) + (row - 1) * surface->pitch;
    const auto* here = above + surface->pitch;
    long step = 0;
    for (int x = 0; x < surface->w * 4; ++x)
        step += std::abs(here[x] - above[x]);
    return step;
}

// Only roots whose picture fills the viewBox exactly are cut; everything
// else is left whole, so the rasteriser's own reading of it stands.
TEST(SvgBands, CutsOnlyRootsThatFillTheirViewBox) {
    struct Case {
        const char* root;
        int width, height;  // of the raster 100 px wide; 0 when it cannot be cut
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 400 200">)", 100, 50},
        {R"(<svg width="200px" height="100px">)", 100, 50},
        {R"(<svg viewBox="10,20,300,150">)", 100, 50},
        {R"(<?xml version="1.0"?><!-- a > in a comment --><!DOCTYPE svg><svg width='40' height='120'>)", 100, 300},
        {R"(<svg width="200" height="101" viewBox="0 0 400 200">)", 0, 0},  // not the viewBox's shape
        {R"(<svg width="50%" height="100" viewBox="0 0 400 200">)", 0, 0},
        {R"(<svg width="2in" height="1in">)", 0, 0},
        {R"(<svg width="200" viewBox="0 0 400 200">)", 0, 0},  // one side only
        {R"(<svg>)", 0, 0},
        {R"(<svg width="200" height="100" viewBox="0 0 400">)", 0, 0},
        {R"(<svg width="200" height="100)", 0, 0},  // the tag never ends
        {R"(<html width="200" height="100">)", 0, 0},
        {R"(<svgx width="200" height="100">)", 0, 0},
    };
    for (const Case& c : cases) {
        const std::string svg = std::string(c.root) + "<rect width=\"1\" height=\"1\"/></svg>";
        const SvgBands::Size size = SvgBands::RasterSize(svg, 100);
        EXPECT_EQ(size.width, c.width) << c.root;
        EXPECT_EQ(size.height, c.height) << c.root;
        EXPECT_EQ(SvgBands::Band(svg, 100, 10, 20).empty(), c.width == 0) << c.root;
    }
}

TEST(SvgBands, ABandKeepsTheDocumentAndCutsOnlyTheRootsSize) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="-20 10 400 200" )"
        R"(preserveAspectRatio="xMidYMid meet"><rect x="1" y="2" width="3" height="4"/></svg>)";
    const std::string band = SvgBands::Band(svg, 100, 10, 20);
    EXPECT_NE(band.find(R"(xmlns="http://www.w3.org/2000/svg")"), std::string::npos) << band;
    EXPECT_NE(band.find(R"(preserveAspectRatio="xMidYMid meet")"), std::string::npos) << band;
    EXPECT_NE(band.find(R"(<rect x="1" y="2" width="3" height="4"/></svg>)"), std::string::npos) << band;
    // 100 px for 200 user px: rows 10..30 (and half a row more) are user px 20..61, viewBox units 30..112.
    EXPECT_NE(band.find(R"(width="200" height="41" viewBox="-20 50 400 82")"), std::string::npos) << band;
    EXPECT_EQ(band.find("-20 10 400 200"), std::string::npos) << band;
}

// Bands of uneven height laid into one surface make the picture a whole
// raster makes: the same size, the same pixels but on antialiased edges, and
// no seam at the joins. (A whole raster steps its slanted edges down from
// where they start, so they drift by a fraction of a pixel; a band starts
// them afresh at its top.)
TEST(SvgBands, BandsLaidTogetherMakeTheWholePicture) {
    const FileRead read = ReadFile(test::RenderFixture("bands.svg"));
    ASSERT_TRUE(read.bytes) << read.error;
    const std::string& svg = *read.bytes;
    constexpr int kWidth = 600;
    SDL_Surface* whole = RasteriseWhole(svg, kWidth);
    ASSERT_NE(whole, nullptr) << SDL_GetError();
    const SvgBands::Size size = SvgBands::RasterSize(svg, kWidth);
    ASSERT_EQ(size.width, whole->w);
    ASSERT_EQ(size.height, whole->h);

    SDL_Surface* banded = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(banded, nullptr);
    const int joins[] = {0, 37, 211, size.height};
    for (int i = 0; i + 1 < 4; ++i)
        ASSERT_TRUE(SvgBands::RasteriseInto(svg, kWidth, joins[i], joins[i + 1] - joins[i], banded)) << i;

    const Difference d = Compare(whole, banded);
    EXPECT_LE(d.largest, 64) << "edges move by a fraction of a pixel at most";
    EXPECT_LT(d.pixels, size.width * size.height / 100) << "only edge pixels differ";
    for (int join : {37, 211}) {
        const long expected = RowStep(whole, join);
        EXPECT_NEAR(RowStep(banded, join), expected, expected / 10 + 4 * 255) << "a seam at row " << join;
    }
    EXPECT_FALSE(SvgBands::RasteriseInto(svg, kWidth, size.height - 5, 10, banded)) << "past the last row";
    SDL_FreeSurface(banded);
    SDL_FreeSurface(whole);
}

}  // namespace
}  // namespace eng
