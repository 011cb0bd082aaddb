/*
 * Renders text, in one or several colours, to textures and keeps them in a store with a byte
 * budget. GetText builds a key from the request and returns the stored texture if there is one;
 * otherwise it opens the font, splits the text into coloured runs, renders them to an ARGB surface
 * and uploads that. A single run goes straight to SDL_ttf, while several are laid out as pieces
 * and blended onto one canvas. Font and GetText share the key_ buffer, so each has to fill it
 * before its own lookup or insert.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

void AppendInt(std::string& out, long long value) {
    // Room for any 64-bit value with its sign, so the conversion cannot run out of space.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

int WidthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int WrapAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// Takes over the surface passed in: it is either handed back as it is or freed after conversion.
// Null passes through, and a failed conversion also gives null.
SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// Straight-alpha "over" of src onto dst at (x, y); both ARGB8888. SDL's own
// blend would darken edges on a transparent canvas.
void BlendOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    for (int sy = 0; sy < src->h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const Uint32* srcRow =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
        Uint32* dstRow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < src->w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            const Uint32 s = srcRow[sx], d = dstRow[dx];
            const float sa = float(s >> 24) / 255.0f, da = float(d >> 24) / 255.0f;
            // A source channel of 255 at alpha 0.5 over 0 at alpha 0.5 gives alpha 0.5 + 0.5 * 0.5
            // = 0.75 and a channel of 255 * 0.5 / 0.75 = 170.
            const float outA = sa + da * (1 - sa);
            // Both pixels are fully transparent; going on would divide by zero.
            if (outA <= 0) continue;
            auto channel = [&](int shift) {
                const float sc = float((s >> shift) & 0xff), dc = float((d >> shift) & 0xff);
                return Uint32((sc * sa + dc * da * (1 - sa)) / outA + 0.5f) << shift;
            };
            dstRow[dx] = (Uint32(outA * 255.0f + 0.5f) << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

}  // namespace

FontLibrary::FontLibrary(RenderBackend& backend, size_t budgetBytes) : backend_(backend), store_(budgetBytes) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) Log::Warn(std::string("cannot start SDL_ttf: ") + SDL_GetError());
}

FontLibrary::~FontLibrary() {
    store_.Clear();
    // Fonts have to be closed before TTF_Quit. Entries are null where opening failed.
    for (auto& entry : fonts_)
        if (entry.second) TTF_CloseFont(entry.second);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::Font(std::string_view path, int pointSize) {
    key_.assign(path);
    key_ += '\n';
    AppendInt(key_, pointSize);
    const auto found = fonts_.find(key_);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = nullptr;
    const std::string file(path);
    if (!ttfStarted_) {
        Log::Warn("font " + file + ": SDL_ttf is not running");
    } else if (pointSize <= 0) {
        Log::Warn("font " + file + ": point size " + std::to_string(pointSize) + " is not positive");
    } else if (const std::string problem = NotARegularFile(file); !problem.empty()) {
        Log::Warn("font " + problem);
    } else {
        font = TTF_OpenFont(file.c_str(), pointSize);
        if (!font) Log::Warn("font " + file + ": cannot open (" + SDL_GetError() + ")");
    }
    // Failures are stored as null too, so a bad path or size warns once and is not tried again.
    fonts_.emplace(key_, font);
    return font;
}

void FontLibrary::BuildKey(const TextRequest& request) {
    const SDL_Color c = ToSdlColor(request.color);
    key_.assign(request.fontPath);
    key_ += '\n';
    AppendInt(key_, request.pointSize);
    key_ += '\n';
    AppendInt(key_, request.wrapWidth);
    key_ += '\n';
    // Alpha is left out of the key, and GetText renders with alpha 1, so requests that differ only
    // in opacity share one texture.
    AppendInt(key_, (long long)(c.r) << 16 | c.g << 8 | c.b);
    key_ += char('0' + int(request.align));
    key_ += request.markup ? 'm' : 'p';
    key_ += '\n';
    // The text goes last, so newlines inside it cannot be mistaken for the separators above.
    key_.append(request.text);
}

const Texture* FontLibrary::GetText(const TextRequest& request) {
    if (request.text.empty()) return nullptr;
    BuildKey(request);
    if (const Texture* cached = store_.Find(key_, backend_.FrameIndex())) return cached;
    TTF_Font* font = Font(request.fontPath, request.pointSize);
    if (!font) return nullptr;

    Color base = request.color;
    base.a = 1;
    const std::vector<TextRun> runs = request.markup ? ParseColorMarkup(request.text, base)
                                                     : std::vector<TextRun>{TextRun{std::string(request.text), base}};
    if (runs.empty()) return nullptr;
    SDL_Surface* surface = RenderRuns(font, runs, request);
    if (!surface) {
        Log::Warn("text in font " + std::string(request.fontPath) + ": cannot render (" + SDL_GetError() + ")");
        return nullptr;
    }
    // Without an SDL renderer the entry keeps a null handle but still carries the measured size.
    Texture made{nullptr, surface->w, surface->h};
    if (backend_.Sdl()) {
        made.sdl = SDL_CreateTextureFromSurface(backend_.Sdl(), surface);
        if (made.sdl) {
            SDL_SetTextureBlendMode(made.sdl, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(made.sdl, SDL_ScaleModeLinear);
        }
    }
    SDL_FreeSurface(surface);
    // A failed upload is not stored, so the next request for this text tries again.
    if (backend_.Sdl() && !made.sdl) return nullptr;
    BuildKey(request);  // Font() reused the buffer
    return store_.Insert(key_, made, backend_.FrameIndex());
}

SDL_Surface* FontLibrary::RenderRuns(TTF_Font* font, const std::vector<TextRun>& runs, const TextRequest& request) {
    if (runs.size() == 1) return RenderSingleRun(font, runs.front(), request);
    std::vector<Piece> pieces;
    std::vector<int> lineWidths{0};
    for (const TextRun& run : runs) {
        size_t start = 0;
        while (true) {
            // With no newline left, this is the end of the run. A run ending in a newline goes
            // round once more with an empty segment, so the blank line it opened still counts
            // towards the height.
            const size_t newline = std::min(run.text.find('\n', start), run.text.size());
            const std::string_view segment = std::string_view(run.text).substr(start, newline - start);
            if (request.wrapWidth > 0)
                PlaceWords(font, segment, run.color, request.wrapWidth, pieces, lineWidths);
            else
                Place(font, segment, run.color, pieces, lineWidths);
            if (newline == run.text.size()) break;
            lineWidths.push_back(0);
            start = newline + 1;
        }
    }
    return ComposePieces(font, pieces, lineWidths, request.align);
}

void FontLibrary::Place(TTF_Font* font, std::string_view text, const Color& color, std::vector<Piece>& pieces,
                        std::vector<int>& lineWidths) {
    if (text.empty()) return;
    const int line = int(lineWidths.size()) - 1;
    // Text of one colour on one line is one piece, so kerning stays natural.
    if (pieces.empty() || pieces.back().line != line || !(pieces.back().color == color))
        pieces.push_back(Piece{std::string(), color, lineWidths.back(), line});
    Piece& piece = pieces.back();
    piece.text.append(text);
    // Measured over the whole piece rather than by adding widths, because kerning can change the
    // total where two parts join.
    lineWidths.back() = piece.x + WidthOf(font, piece.text);
}

void FontLibrary::PlaceWords(TTF_Font* font, std::string_view text, const Color& color, int wrapWidth,
                             std::vector<Piece>& pieces, std::vector<int>& lineWidths) {
    size_t start = 0;
    while (start < text.size()) {
        // A word keeps its trailing spaces; lines break between words.
        size_t end = std::min(text.find(' ', start), text.size());
        const size_t wordEnd = end;
        while (end < text.size() && text[end] == ' ')
            ++end;
        const std::string_view word = text.substr(start, end - start);
        const std::string_view visible = text.substr(start, wordEnd - start);
        const int line = int(lineWidths.size()) - 1;
        // The first word on a line is placed without a check, so a word wider than wrapWidth
        // overflows on its own line instead of breaking forever.
        if (lineWidths.back() > 0) {
            const bool continues = !pieces.empty() && pieces.back().line == line && pieces.back().color == color;
            // Only the visible part has to fit. With wrapWidth 100 and a line at 60, a word 40
            // wide stays, although its trailing space then takes the line past 100.
            const int right = continues ? pieces.back().x + WidthOf(font, pieces.back().text + std::string(visible))
                                        : lineWidths.back() + WidthOf(font, std::string(visible));
            if (right > wrapWidth) lineWidths.push_back(0);
        }
        Place(font, word, color, pieces, lineWidths);
        start = end;
    }
}

SDL_Surface* FontLibrary::RenderSingleRun(TTF_Font* font, const TextRun& run, const TextRequest& request) {
    const SDL_Color color = ToSdlColor(run.color);
    // Plain rendering does not break lines, so text with a newline takes the wrapped call even
    // without a wrap width; a wrap length of 0 there breaks at newlines only.
    if (request.wrapWidth <= 0 && run.text.find('\n') == std::string::npos)
        return ToArgb(TTF_RenderUTF8_Blended(font, run.text.c_str(), color));
    // The alignment is stored in the font, which is shared between requests, so it is set before
    // each wrapped render.
    TTF_SetFontWrappedAlign(font, WrapAlign(request.align));
    return ToArgb(
        TTF_RenderUTF8_Blended_Wrapped(font, run.text.c_str(), color, Uint32(std::max(request.wrapWidth, 0))));
}

SDL_Surface* FontLibrary::ComposePieces(TTF_Font* font, const std::vector<Piece>& pieces,
                                        const std::vector<int>& lineWidths, TextAlign align) {
    const int lineSkip = std::max(TTF_FontLineSkip(font), 1);
    // At least one pixel wide, since every line may be empty or measure 0.
    const int width = std::max(1, *std::max_element(lineWidths.begin(), lineWidths.end()));
    const int height = lineSkip * int(lineWidths.size());
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, 0);
    for (const Piece& piece : pieces) {
        SDL_Surface* rendered = ToArgb(TTF_RenderUTF8_Blended(font, piece.text.c_str(), ToSdlColor(piece.color)));
        // A piece that cannot be rendered is left out and the others are still drawn.
        if (!rendered) continue;
        // On a canvas 100 wide, a line of 60 has 40 to spare: it shifts by 20 when centred and by
        // 40 when right-aligned. All pieces of a line shift alike, so they stay joined.
        const int slack = width - lineWidths[size_t(piece.line)];
        const int offset = align == TextAlign::Left ? 0 : (align == TextAlign::Center ? slack / 2 : slack);
        BlendOver(rendered, canvas, offset + piece.x, piece.line * lineSkip);
        SDL_FreeSurface(rendered);
    }
    return canvas;
}

}  // namespace eng
