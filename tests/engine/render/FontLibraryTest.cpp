/*
 * Draws text through FontLibrary on two backends and checks the textures that come back. With
 * OffscreenBackend the test goes the whole way: a TextRequest becomes a texture, a RenderQueue
 * draws it, and the finished picture is searched for coloured pixels. With NullBackend there are
 * no pixels, so those tests look at sizes, null results and log lines. Each FontLibrary is
 * declared after the backend it refers to, so it is destroyed first.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTestSupport.h"

namespace eng {
namespace {

// Both ends stay at -1 when no pixel matched, so a check for a first column of 0 or more also
// proves that the colour was found.
struct ColumnSpan {
    int first = -1, last = -1;  // columns holding pixels of the colour
};

// Finds where mostly-red and mostly-blue pixels are in the picture.
void FindColours(SDL_Surface* surface, ColumnSpan& red, ColumnSpan& blue) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch in bytes, as a row may end in padding. The cast to Uint32
        // needs a surface with 4 bytes per pixel.
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            // The strict limits leave out blended edge pixels and white text, so white glyphs
            // between the coloured words widen neither span.
            ColumnSpan* span = (r > 160 && g < 60 && b < 60) ? &red : (b > 160 && r < 60 && g < 60) ? &blue : nullptr;
            if (!span) continue;
            if (span->first < 0 || x < span->first) span->first = x;
            span->last = std::max(span->last, x);
        }
    }
    SDL_UnlockSurface(surface);
}

TEST(FontLibraryOffscreen, DrawsMarkedUpRunsSideBySide) {
    std::string error;
    std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Create({400, 100}, &error);
    ASSERT_NE(backend, nullptr) << error;
    FontLibrary fonts(*backend);
    TextRequest request;
    request.fontPath = test::kDejaVuSans;
    request.pointSize = 40;
    request.text = "<color=red>Red</color> and <color=#0000FF>Blue</color>";
    const Texture* text = fonts.GetText(request);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->sdl, nullptr);
    EXPECT_EQ(fonts.GetText(request), text);  // cached

    TextRequest plain = request;
    plain.markup = false;
    plain.text = "Red and Blue";
    const Texture* same = fonts.GetText(plain);
    ASSERT_NE(same, nullptr);
    // The pointer from the first request is still read after a second one, so the library must
    // keep earlier textures alive.
    EXPECT_NEAR(text->width, same->width, 6);  // composed runs lay out like one string
    EXPECT_EQ(text->height, same->height);

    RenderQueue queue;
    ScreenDraw draw;
    draw.tex = text;
    draw.position = {10, 10};
    // Drawn at the texture's own size, so one text pixel lands on one picture pixel and the column
    // limits below hold.
    draw.size = {float(text->width), float(text->height)};
    queue.Submit(draw);
    backend->BeginFrame({0, 0, 0, 1});
    queue.Flush(*backend, CameraView{{0, 0}, 5.4f, backend->OutputSize()});
    backend->EndFrame();

    ColumnSpan red, blue;
    FindColours(backend->Surface(), red, blue);
    ASSERT_GE(red.first, 10);
    ASSERT_GE(blue.first, 0);
    EXPECT_LT(red.last, blue.first);
    EXPECT_LE(blue.last, 10 + text->width);
}

TEST(FontLibraryHeadless, WrapsLongTextAndSizesItWithoutAWindow) {
    NullBackend backend;
    FontLibrary fonts(backend);
    TextRequest request;
    request.fontPath = test::kDejaVuSans;
    request.pointSize = 20;
    request.text = "The quick brown fox jumps over the lazy dog";
    const Texture* line = fonts.GetText(request);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->sdl, nullptr);

    // Plain and marked-up text must both keep within 150 pixels and break into at least three
    // lines.
    for (bool markup : {false, true}) {
        TextRequest wrapped = request;
        wrapped.wrapWidth = 150;
        wrapped.markup = markup;
        if (markup) wrapped.text = "The quick <color=orange>brown fox</color> jumps over the lazy dog";
        const Texture* box = fonts.GetText(wrapped);
        ASSERT_NE(box, nullptr) << markup;
        EXPECT_LE(box->width, 150) << markup;
        EXPECT_GE(box->height, 3 * line->height) << markup;
    }
}

TEST(FontLibraryHeadless, MissingFontAndEmptyTextDrawNothing) {
    NullBackend backend;
    FontLibrary fonts(backend);
    TextRequest request;
    request.fontPath = "fonts/none.ttf";
    request.text = "Hello";
    Log::Clear();
    EXPECT_EQ(fonts.GetText(request), nullptr);
    EXPECT_EQ(fonts.GetText(request), nullptr);
    // Two failed requests leave one log line, so the missing font is reported once and not per
    // call.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("fonts/none.ttf"), std::string::npos);

    request.fontPath = test::kDejaVuSans;
    request.text = "";
    EXPECT_EQ(fonts.GetText(request), nullptr);
    // Tags alone leave no visible characters, which counts as empty text.
    request.text = "<color=red></color>";
    EXPECT_EQ(fonts.GetText(request), nullptr);
}

}  // namespace
}  // namespace eng
