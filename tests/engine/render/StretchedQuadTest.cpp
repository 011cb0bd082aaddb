#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/OffscreenBackend.h"

namespace eng {
namespace {

constexpr Vec2Int kScreen{64, 32};
constexpr Color kClear{0.1f, 0.2f, 0.3f, 1};

// Art as the texture cache makes it (RGBA bytes, blended, filtered), with
// every alpha from clear to opaque so that any other blit shows.
SDL_Texture* MakeArt(SDL_Renderer* renderer, int width, int height, int seed) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = SDL_MapRGBA(surface->format, Uint8(x * 7 + seed), Uint8(y * 13 + seed * 3), Uint8(x * y + seed),
                                 Uint8(x * 37 + y * 11 + seed));
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

struct QuadCase {
    const char* name;
    SDL_FRect rect;  // where the 40 x 30 art is drawn, stretched
};

class StretchedQuadKeeping : public testing::TestWithParam<QuadCase> {
protected:
    void SetUp() override {
        std::string error;
        backend = OffscreenBackend::Create(kScreen, &error);
        ASSERT_NE(backend, nullptr) << error;
    }

    // One frame: a small quad under the stretched one (drawn before it, so
    // its queued draw must see the art blended), the stretched quad, and
    // the picture it gives.
    std::vector<Uint32> Frame(SDL_Texture* art, float shift = 0) {
        backend->BeginFrame(kClear);
        const Texture texture{art, 40, 30};
        SDL_FRect r = GetParam().rect;
        r.x += shift;
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex small[4] = {
            {{2, 2}, white, {0, 0}}, {{42, 2}, white, {1, 0}}, {{42, 32}, white, {1, 1}}, {{2, 32}, white, {0, 1}}};
        const SDL_Vertex big[4] = {{{r.x, r.y}, white, {0, 0}},
                                   {{r.x + r.w, r.y}, white, {1, 0}},
                                   {{r.x + r.w, r.y + r.h}, white, {1, 1}},
                                   {{r.x, r.y + r.h}, white, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        backend->DrawGeometry(&texture, small, 4, indices, 6);
        backend->DrawGeometry(&texture, big, 4, indices, 6);
        SDL_Surface* picture = backend->Surface();
        std::vector<Uint32> pixels;
        for (int y = 0; y < picture->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            pixels.insert(pixels.end(), row, row + picture->w);
        }
        backend->EndFrame();
        return pixels;
    }

    // The frame as SDL stretches the art itself: art with someone else's
    // user data is never kept.
    std::vector<Uint32> DirectFrame(int seed, float shift = 0) {
        SDL_Texture* art = MakeArt(backend->Sdl(), 40, 30, seed);
        int foreign = 0;
        SDL_SetTextureUserData(art, &foreign);
        std::vector<Uint32> pixels = Frame(art, shift);
        SDL_DestroyTexture(art);
        return pixels;
    }

    std::unique_ptr<OffscreenBackend> backend;
};

// Art seen for the first time is kept at once, from a picture made ahead or
// not; every frame is the direct stretch byte for byte.
TEST_P(StretchedQuadKeeping, KeptFramesMatchTheDirectStretchByteForByte) {
    for (const int prepared : {0, 2}) {
        SCOPED_TRACE(prepared ? "pictures made ahead" : "none made ahead");
        const std::vector<Uint32> direct = DirectFrame(1 + prepared);
        backend->PrepareKeptPictures(SDL_PIXELFORMAT_RGBA32, prepared);
        SDL_Texture* art = MakeArt(backend->Sdl(), 40, 30, 1 + prepared);
        for (int frame = 1; frame <= 4; ++frame)
            EXPECT_EQ(Frame(art), direct) << "frame " << frame;
        SDL_DestroyTexture(art);
        backend->BeginFrame(kClear);
        backend->EndFrame();  // its kept picture goes back for the next art
    }
}

// A quad that moves every frame is stretched anew each time, into kept
// pictures handed from quad to quad as they leave the screen.
TEST_P(StretchedQuadKeeping, AMovingQuadMatchesTheDirectStretchEveryFrame) {
    constexpr int kFrames = 6;
    auto shift = [](int frame) { return frame < 3 ? float(frame) * 0.75f : 2.0f; };  // still for the last frames
    std::vector<std::vector<Uint32>> direct;
    for (int frame = 0; frame < kFrames; ++frame)
        direct.push_back(DirectFrame(5, shift(frame)));
    SDL_Texture* art = MakeArt(backend->Sdl(), 40, 30, 5);
    for (int frame = 0; frame < kFrames; ++frame)
        EXPECT_EQ(Frame(art, shift(frame)), direct[size_t(frame)]) << "frame " << frame;
    SDL_DestroyTexture(art);
}

// New art made where the old was freed (often at the same address) is drawn
// as itself, not as the old art's kept picture.
TEST_P(StretchedQuadKeeping, NewArtInTheOldPlaceDrawsItself) {
    SDL_Texture* other = MakeArt(backend->Sdl(), 40, 30, 90);
    const std::vector<Uint32> otherDirect = Frame(other);
    SDL_DestroyTexture(other);
    backend->BeginFrame(kClear);
    backend->EndFrame();  // a frame without it: nothing of it is kept

    SDL_Texture* art = MakeArt(backend->Sdl(), 40, 30, 1);
    for (int frame = 0; frame < 3; ++frame)
        Frame(art);
    SDL_DestroyTexture(art);
    SDL_Texture* replacement = MakeArt(backend->Sdl(), 40, 30, 90);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Frame(replacement), otherDirect) << "frame " << frame;
}

INSTANTIATE_TEST_SUITE_P(Quads, StretchedQuadKeeping,
                         testing::Values(QuadCase{"OverhangingTheScreen", {-5.5f, -9, 75, 48}},
                                         QuadCase{"InsideTheScreen", {3, 1, 58.25f, 29}}),
                         [](const testing::TestParamInfo<QuadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
