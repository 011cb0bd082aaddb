/*
 * Rasterises a horizontal strip of an SVG by rewriting its root tag, so a large picture can be
 * made in pieces. A small parser reads the root's size and viewBox and refuses what it cannot map
 * exactly; callers then get an empty size, an empty string or false. Band moves the viewBox down
 * to the wanted rows, and RasteriseInto renders that text and copies the rows into the caller's
 * full-size surface. No state is kept between calls.
 */
#include "engine/render/SvgBands.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace eng {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view text, size_t& pos) {
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
}

// A locale-free decimal number at `pos` (sign, digits, fraction, exponent).
std::optional<double> ReadNumber(std::string_view text, size_t& pos) {
    // Works on a copy, so a failed read leaves the caller's position unmoved.
    size_t i = pos;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    double value = 0;
    bool anyDigit = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true)
        value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && IsDigit(text[i]); ++i, scale *= 0.1, anyDigit = true)
            value += (text[i] - '0') * scale;
    }
    // ".5" and "5." are numbers; a lone sign or point is not.
    if (!anyDigit) return std::nullopt;
    // An exponent counts only if it has digits: "2e3" gives 2000, while "2em" gives 2 and leaves
    // pos at the "e".
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        int expSign = 1;
        if (text[j] == '-' || text[j] == '+') expSign = text[j++] == '-' ? -1 : 1;
        int exponent = 0;
        bool expDigit = false;
        // Stopping at 100 keeps the int from overflowing, since 99 can grow to 999 at most. Digits
        // left over stay unread for the caller to reject.
        for (; j < text.size() && IsDigit(text[j]) && exponent < 100; ++j, expDigit = true)
            exponent = exponent * 10 + (text[j] - '0');
        if (expDigit) {
            value *= std::pow(10.0, expSign * exponent);
            i = j;
        }
    }
    pos = i;
    return sign * value;
}

// "1920" or "1920px", nothing else: other units are left to the rasteriser.
std::optional<double> PlainLength(std::string_view text) {
    size_t pos = 0;
    SkipSpaces(text, pos);
    const std::optional<double> number = ReadNumber(text, pos);
    // A zero width would later make ScaleFor divide by zero.
    if (!number || *number <= 0) return std::nullopt;
    if (text.substr(pos, 2) == "px") pos += 2;
    SkipSpaces(text, pos);
    return pos == text.size() ? number : std::nullopt;
}

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

std::optional<Box> ReadViewBox(std::string_view text) {
    double values[4];
    size_t pos = 0;
    for (double& value : values) {
        // Commas count as spaces, so "0,0 100,50" and "0 0 100 50" read alike.
        while (pos < text.size() && (IsSpace(text[pos]) || text[pos] == ','))
            ++pos;
        const std::optional<double> number = ReadNumber(text, pos);
        if (!number) return std::nullopt;
        value = *number;
    }
    SkipSpaces(text, pos);
    if (pos != text.size() || values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return Box{values[0], values[1], values[2], values[3]};
}

// The views point into the SVG text passed in, which must outlive them.
struct Attribute {
    std::string_view name, value;
    size_t start = 0, end = 0;  // the whole `name="value"`
};

// The root <svg> start tag: where its name ends, its attributes, and where
// they end (at its '>' or '/>'); its size as the rasteriser reads it.
struct Root {
    size_t nameEnd = 0;
    size_t attributesEnd = 0;
    std::vector<Attribute> attributes;
    float width = 0, height = 0;  // px, as floats like the rasteriser's
    Box box;
};

// Gives the position just after "<svg", skipping comments, declarations and processing
// instructions before it. If the first element is anything else, a prefixed "<svg:svg" included,
// the answer is npos.
size_t FindRootName(std::string_view text) {
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        const std::string_view rest = text.substr(pos);
        size_t end = std::string_view::npos;
        if (rest.substr(0, 4) == "<!--")
            end = text.find("-->", pos);
        else if (rest.substr(0, 2) == "<?" || rest.substr(0, 2) == "<!")
            end = text.find('>', pos);
        else
            return rest.substr(0, 4) == "<svg" && rest.size() > 4 && (IsSpace(rest[4]) || rest[4] == '>')
                       ? pos + 4
                       : std::string_view::npos;
        if (end == std::string_view::npos) return end;
        pos = end + 1;
    }
    return pos;
}

// Fills root up to the end of the tag; false for an unfinished tag, an attribute without "=" or a
// value without quotes.
bool ReadAttributes(std::string_view text, Root& root) {
    size_t pos = root.nameEnd;
    while (true) {
        SkipSpaces(text, pos);
        if (pos >= text.size()) return false;
        if (text[pos] == '>' || text[pos] == '/') {
            root.attributesEnd = pos;
            return true;
        }
        Attribute attribute;
        attribute.start = pos;
        while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '=' && text[pos] != '>' && text[pos] != '/')
            ++pos;
        attribute.name = text.substr(attribute.start, pos - attribute.start);
        SkipSpaces(text, pos);
        if (pos >= text.size() || text[pos] != '=') return false;
        SkipSpaces(text, ++pos);
        if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\'')) return false;
        const char quote = text[pos++];
        // Only the same kind of quote closes the value, so a ">", "/" or other quote inside it
        // does not end the tag.
        const size_t close = text.find(quote, pos);
        if (close == std::string_view::npos) return false;
        attribute.value = text.substr(pos, close - pos);
        attribute.end = close + 1;
        root.attributes.push_back(attribute);
        pos = close + 1;
    }
}

const Attribute* Find(const Root& root, std::string_view name) {
    for (const Attribute& a : root.attributes)
        if (a.name == name) return &a;
    return nullptr;
}

// Cut only where the picture fills its viewBox exactly: both sides given in
// px with a viewBox of the same shape or none, or no sides and a viewBox.
std::optional<Root> ReadRoot(std::string_view svg) {
    Root root;
    root.nameEnd = FindRootName(svg);
    if (root.nameEnd == std::string_view::npos || !ReadAttributes(svg, root)) return std::nullopt;
    const Attribute* width = Find(root, "width");
    const Attribute* height = Find(root, "height");
    const Attribute* viewBox = Find(root, "viewBox");
    std::optional<Box> box;
    if (viewBox && !(box = ReadViewBox(viewBox->value))) return std::nullopt;
    // With no sides given, the viewBox supplies the size, at one unit per px.
    if (!width && !height && box) {
        root.width = float(box->width);
        root.height = float(box->height);
        root.box = *box;
        return root;
    }
    if (!width || !height) return std::nullopt;
    const std::optional<double> w = PlainLength(width->value), h = PlainLength(height->value);
    if (!w || !h) return std::nullopt;
    root.width = float(*w);
    root.height = float(*h);
    // Without a viewBox, units and px are the same and start at 0, 0.
    root.box = box ? *box : Box{0, 0, *w, *h};
    const double shape = root.box.width / root.box.height, wanted = *w / *h;
    // A side of 200 by 100 with a viewBox of 400 by 200 passes, both being 2; a viewBox of 300 by
    // 200 gives 1.5 and is refused, because the picture would not fill it exactly. The tolerance
    // absorbs rounding in the written numbers.
    if (std::abs(shape - wanted) > 1e-6 * wanted) return std::nullopt;
    return root;
}

// The rasteriser's scale for a width, in its own float arithmetic.
float ScaleFor(const Root& root, int rasterWidth) {
    return float(rasterWidth) / root.width;
}

void AppendNumber(std::string& out, double value) {
    char digits[40];
    // Nine significant digits are enough to give back the same float when read.
    std::snprintf(digits, sizeof digits, "%.9g", value);
    out += digits;
}

}  // namespace

SvgBands::Size SvgBands::RasterSize(std::string_view svg, int rasterWidth) {
    const std::optional<Root> root = ReadRoot(svg);
    if (!root || rasterWidth <= 0) return {};
    const float scale = ScaleFor(*root, rasterWidth);
    // A picture of 200 by 101 px at raster width 500 has scale 2.5, so it needs ceil(252.5) = 253
    // rows.
    return {int(std::ceil(root->width * scale)), int(std::ceil(root->height * scale))};
}

std::string SvgBands::Band(std::string_view svg, int rasterWidth, int firstRow, int rows) {
    const std::optional<Root> root = ReadRoot(svg);
    if (!root || rasterWidth <= 0 || firstRow < 0 || rows <= 0) return {};
    const double scale = ScaleFor(*root, rasterWidth);
    // Half a row more, so rounding never leaves the last row out.
    const double height = (rows + 0.5) / scale;
    // Converts px to viewBox units: a height of 100 px over a viewBox height of 200 gives 2.
    const double unitsPerPx = root->box.height / root->height;
    std::string band;
    band.reserve(svg.size() + 128);
    band.append(svg.substr(0, root->nameEnd));
    for (const Attribute& a : root->attributes) {
        // Left out because they are written anew below, and a tag may not hold the same attribute
        // twice. The rest, such as namespaces, is copied unchanged.
        if (a.name == "width" || a.name == "height" || a.name == "viewBox") continue;
        band += ' ';
        band.append(svg.substr(a.start, a.end - a.start));
    }
    band += " width=\"";
    // The whole picture's width is kept, so a band rendered at rasterWidth gets the same scale as
    // the whole and its columns line up.
    AppendNumber(band, root->width);
    band += "\" height=\"";
    AppendNumber(band, height);
    band += "\" viewBox=\"";
    AppendNumber(band, root->box.x);
    band += ' ';
    // With 200 by 100 px, viewBox "0 0 400 200" and raster width 400, the scale is 2 and
    // unitsPerPx is 2. Row 50 then starts at 50 / 2 * 2 = 50 units, and 20 rows take 20.5 / 2 * 2
    // = 20.5 units.
    AppendNumber(band, root->box.y + firstRow / scale * unitsPerPx);
    band += ' ';
    AppendNumber(band, root->box.width);
    band += ' ';
    AppendNumber(band, height * unitsPerPx);
    band += '"';
    // Continues from the tag's own ending, so the entire drawing follows and the viewBox alone
    // selects the strip.
    band.append(svg.substr(root->attributesEnd));
    return band;
}

bool SvgBands::RasteriseInto(std::string_view svg, int rasterWidth, int firstRow, int rows, SDL_Surface* whole) {
    // Pixels are copied as raw bytes, so the target must already be RGBA32 and have room for the
    // last row. Negative rows are caught by Band, which returns an empty string.
    if (!whole || whole->format->format != SDL_PIXELFORMAT_RGBA32 || firstRow + rows > whole->h) return false;
    const std::string band = Band(svg, rasterWidth, firstRow, rows);
    if (band.empty()) return false;
    // The stream reads from band without copying it, so band must live until the stream is closed.
    SDL_RWops* memory = SDL_RWFromConstMem(band.data(), int(band.size()));
    SDL_Surface* made = memory ? IMG_LoadSizedSVG_RW(memory, rasterWidth, 0) : nullptr;
    // The SVG loader does not close the stream it was given.
    if (memory) SDL_RWclose(memory);
    // The extra half row can make the result one row taller than asked, so more rows are accepted,
    // but the width must match exactly.
    const bool fits = made && made->w == whole->w && made->h >= rows && made->format->format == whole->format->format;
    if (fits) {
        auto* to = static_cast<unsigned char*>(whole->pixels) + size_t(firstRow) * size_t(whole->pitch);
        const auto* from = static_cast<const unsigned char*>(made->pixels);
        // Copied row by row because the two surfaces may have different pitches. If the check
        // above failed, whole is left untouched.
        for (int row = 0; row < rows; ++row)
            std::memcpy(to + size_t(row) * size_t(whole->pitch), from + size_t(row) * size_t(made->pitch),
                        size_t(whole->w) * 4);
    }
    if (made) SDL_FreeSurface(made);
    return fits;
}

}  // namespace eng
