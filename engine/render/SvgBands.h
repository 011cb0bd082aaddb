#pragma once
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

// Large art rasterised as horizontal bands. A band is the same document with
// its root's viewBox cut down to the band's rows, so the rasteriser paints
// only those; the bands are then laid into one surface. Each row is
// rasterised by itself, so the joins show no seam; antialiased edges may
// differ from a whole raster by a few levels, and from bands cut elsewhere,
// so a raster is always cut the same way: bands of kBandRows rows from the
// top, the last one shorter (Layout), whoever makes them.
//
// Only roots whose size is plain (px or unitless width/height, a viewBox of
// the same shape, or only one of the two) can be cut; others are rasterised
// whole as before.
class SvgBands {
public:
    // Each band parses and flattens the whole document again: fewer, taller
    // bands waste less, more bands spread over more workers
    // (bench/render/SvgBandsBench.cpp).
    static constexpr int kBandRows = 128;

    struct Size {
        int width = 0;
        int height = 0;
    };
    // How many bands a raster of `height` rows is cut into: 1 (made whole)
    // when it fits in one; band i covers rows [i * kBandRows, min(height, (i + 1) * kBandRows)).
    static int BandCount(int height) { return height > kBandRows ? (height + kBandRows - 1) / kBandRows : 1; }

    // The size of the raster `rasterWidth` wide, as the rasteriser makes it;
    // 0 x 0 when the document cannot be cut into bands.
    static Size RasterSize(std::string_view svg, int rasterWidth);

    // The document showing only rows [firstRow, firstRow + rows) of that
    // raster, at the same scale (it may rasterise one row more); empty when
    // it cannot be cut.
    static std::string Band(std::string_view svg, int rasterWidth, int firstRow, int rows);

    // Rasterises those rows into the same rows of `whole` (RGBA32, of
    // RasterSize). Threads may fill different rows of one surface at once.
    static bool RasteriseInto(std::string_view svg, int rasterWidth, int firstRow, int rows, SDL_Surface* whole);
};

}  // namespace eng
