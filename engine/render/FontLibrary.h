#pragma once
#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/TextMarkup.h"
#include "engine/render/TextureStore.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

struct TextRequest {
    std::string_view fontPath;
    int pointSize = 24;
    std::string_view text;  // UTF-8
    // The base colour. Its alpha is not baked in: fade text with the draw's
    // tint, so a fading label is not rendered again every frame.
    Color color;
    int wrapWidth = 0;  // pixels; 0 breaks lines at '\n' only
    TextAlign align = TextAlign::Left;
    bool markup = true;  // read <color=...> tags (see ParseColorMarkup)
};

// TTF fonts by (path, point size) and the text textures rendered with them,
// cached by everything the request holds. Marked-up runs are laid out side by
// side (wrapping between words) and composed into one texture.
//
// A font that cannot be opened logs one warning naming it; its text yields
// nullptr, as does empty text. The backend must outlive the library; ask
// for text after the backend's BeginFrame, so it counts as this frame's.
class FontLibrary {
public:
    explicit FontLibrary(RenderBackend& backend, size_t budgetBytes = TextureStore::kDefaultBudgetBytes / 4);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Opened on first use; nullptr if the file cannot be opened.
    TTF_Font* Font(std::string_view path, int pointSize);

    // Valid until evicted: ask again each frame.
    const Texture* GetText(const TextRequest& request);

    size_t BytesUsed() const { return store_.BytesUsed(); }
    size_t Count() const { return store_.Count(); }

private:
    struct Piece {
        std::string text;
        Color color;
        int x = 0;
        int line = 0;
    };

    void BuildKey(const TextRequest& request);
    SDL_Surface* RenderRuns(TTF_Font* font, const std::vector<TextRun>& runs, const TextRequest& request);
    static void Place(TTF_Font* font, std::string_view text, const Color& color, std::vector<Piece>& pieces,
                      std::vector<int>& lineWidths);
    static void PlaceWords(TTF_Font* font, std::string_view text, const Color& color, int wrapWidth,
                           std::vector<Piece>& pieces, std::vector<int>& lineWidths);
    SDL_Surface* RenderSingleRun(TTF_Font* font, const TextRun& run, const TextRequest& request);
    SDL_Surface* ComposePieces(TTF_Font* font, const std::vector<Piece>& pieces, const std::vector<int>& lineWidths,
                               TextAlign align);

    RenderBackend& backend_;
    TextureStore store_;
    std::unordered_map<std::string, TTF_Font*> fonts_;  // nullptr: could not open
    std::string key_;                                   // reused per lookup
    bool ttfStarted_ = false;
};

}  // namespace eng
