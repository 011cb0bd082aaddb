#pragma once
#include <string>
#include <string_view>

namespace eng {

// The intrinsic size of an SVG document, in px (at design size 100 px make
// one world unit).
struct SvgDocumentInfo {
    bool ok = false;
    float width = 0;
    float height = 0;
    std::string error;  // set when !ok
};

// Only the start of the file is read: the root <svg> tag must end within it.
constexpr int kSvgHeaderBytes = 8192;

// Reads the root <svg>'s width/height (px, or pt/pc/mm/cm/in at 96 dpi, as
// the rasteriser does), falling back to the viewBox for a missing or relative
// one. Read through SDL_RWops; errors name the file.
SvgDocumentInfo ReadSvgSize(const std::string& path);

// The same on text already in memory; errors do not name a file.
SvgDocumentInfo ParseSvgSize(std::string_view text);

}  // namespace eng
