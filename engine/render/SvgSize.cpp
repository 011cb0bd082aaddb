/*
 * Works out the intrinsic pixel size of an SVG from its root tag alone, leaving the rest of the
 * document unread. ReadSvgSize loads the head of a file and hands it to ParseSvgSize, which finds
 * the root element, collects its attributes and turns width, height and viewBox into px. The
 * helpers keep no shared state: the scanning ones take the text and a position, and attributes are
 * views into that text. The first failure fills `error` and returns with `ok` still false, so
 * width and height count only when `ok` is set.
 */
#include "engine/render/SvgSize.h"

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

// Largest side accepted, in px, inclusive.
constexpr float kMaxSvgSide = 100000.0f;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A locale-free decimal number at the start of `text`; advances `pos`.
std::optional<float> ReadNumber(std::string_view text, size_t& pos) {
    // Works on a copy of `pos`, which moves only on success. "-1.5e2" reads sign -1, value 1.5 and
    // exponent 2, and gives -150.
    size_t i = pos;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    double value = 0;
    bool anyDigit = false;
    while (i < text.size() && IsDigit(text[i])) {
        value = value * 10 + (text[i++] - '0');
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && IsDigit(text[i])) {
            value += (text[i++] - '0') * scale;
            scale *= 0.1;
            anyDigit = true;
        }
    }
    if (!anyDigit) return std::nullopt;
    // An 'e' counts as an exponent only when a digit or sign follows, so "2em" stops after the 2
    // and leaves "em" to be read as the unit.
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E') &&
        (IsDigit(text[i + 1]) || text[i + 1] == '-' || text[i + 1] == '+')) {
        size_t j = i + 1;
        int expSign = 1;
        if (text[j] == '-' || text[j] == '+') expSign = text[j++] == '-' ? -1 : 1;
        int exponent = 0;
        bool expDigit = false;
        // Stops taking digits once the exponent reaches 100, so it is at most 999 and the scaling
        // loop below stays short.
        while (j < text.size() && IsDigit(text[j]) && exponent < 100) {
            exponent = exponent * 10 + (text[j++] - '0');
            expDigit = true;
        }
        // A sign with no digits after it is no exponent: `i` stays on the 'e'.
        if (expDigit) {
            for (int k = 0; k < exponent; ++k)
                value = expSign > 0 ? value * 10 : value / 10;
            i = j;
        }
    }
    pos = i;
    return float(sign * value);
}

void SkipSpaces(std::string_view text, size_t& pos) {
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
}

// Absent and Relative both let the viewBox decide the side; Invalid makes the whole document fail.
enum class LengthKind { Absent, Absolute, Relative, Invalid };
struct Length {
    LengthKind kind = LengthKind::Absent;
    // Set only for Absolute, otherwise 0.
    float px = 0;
};

// width="1920", "1920px", "20in", "100%"...
Length ParseLength(std::optional<std::string_view> attribute) {
    if (!attribute) return {};
    const std::string_view text = *attribute;
    size_t pos = 0;
    SkipSpaces(text, pos);
    const std::optional<float> number = ReadNumber(text, pos);
    if (!number) return {LengthKind::Invalid, 0};
    // Whatever follows the number is the unit. Only trailing spaces are trimmed, so "20px " is
    // read but "20 px" is Invalid.
    std::string_view unit = text.substr(pos);
    while (!unit.empty() && IsSpace(unit.back()))
        unit.remove_suffix(1);
    struct Unit {
        std::string_view name;
        float px;
    };
    // Pixels per unit at 96 dpi: "15pt" gives 15 * 96 / 72 = 20 px. The empty name covers plain
    // numbers.
    static constexpr Unit kUnits[] = {
        {"", 1}, {"px", 1}, {"pt", 96.0f / 72}, {"pc", 16}, {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f}, {"in", 96}};
    // A relative length has no px value without a surrounding page or font, so its number is
    // dropped.
    if (unit == "%" || unit == "em" || unit == "ex") return {LengthKind::Relative, 0};
    for (const Unit& u : kUnits)
        if (unit == u.name) return {LengthKind::Absolute, *number * u.px};
    return {LengthKind::Invalid, 0};
}

// Views into the scanned text, usable only while that text lives.
struct Attribute {
    std::string_view name, value;
};

// Reads the attributes of the tag whose name ends at `pos`, up to its '>'.
// False if the tag does not end within the text or is malformed.
bool ReadAttributes(std::string_view text, size_t pos, std::vector<Attribute>& out, std::string& error) {
    while (true) {
        SkipSpaces(text, pos);
        if (pos >= text.size()) {
            error = "the <svg> tag does not end within the first " + std::to_string(kSvgHeaderBytes) + " bytes";
            return false;
        }
        // A '/' ends the tag as well, so a self-closing root is accepted.
        if (text[pos] == '>' || text[pos] == '/') return true;
        const size_t nameStart = pos;
        while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '=' && text[pos] != '>' && text[pos] != '/')
            ++pos;
        const std::string_view name = text.substr(nameStart, pos - nameStart);
        SkipSpaces(text, pos);
        if (pos >= text.size() || text[pos] != '=') {
            out.push_back({name, {}});  // a bare attribute: legal in HTML, harmless here
            continue;
        }
        ++pos;
        SkipSpaces(text, pos);
        if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\'')) {
            error = "malformed attribute '" + std::string(name) + "' on <svg>";
            return false;
        }
        // The value runs to the same kind of quote that opened it, so a '>' or the other quote
        // inside it does not end the tag.
        const char quote = text[pos++];
        const size_t end = text.find(quote, pos);
        if (end == std::string_view::npos) {
            error = "the <svg> tag does not end within the first " + std::to_string(kSvgHeaderBytes) + " bytes";
            return false;
        }
        out.push_back({name, text.substr(pos, end - pos)});
        pos = end + 1;
    }
}

// Position just past the root element's name, skipping the XML declaration,
// comments and DOCTYPE. npos and `error` when the root is not <svg>.
size_t FindRootSvg(std::string_view text, std::string& error) {
    size_t pos = 0;
    while (true) {
        // Anything ahead of the first '<' is passed over, such as a byte order mark.
        pos = text.find('<', pos);
        if (pos == std::string_view::npos) {
            error = "no <svg> element found";
            return pos;
        }
        const std::string_view rest = text.substr(pos);
        // Comments are tested before the general "<!" case, because a '>' or a tag inside one must
        // not be taken for its end or for the root.
        if (rest.substr(0, 4) == "<!--") {
            const size_t end = text.find("-->", pos + 4);
            if (end == std::string_view::npos) break;
            pos = end + 3;
        } else if (rest.substr(0, 2) == "<?" || rest.substr(0, 2) == "<!") {
            const size_t end = text.find('>', pos);
            if (end == std::string_view::npos) break;
            pos = end + 1;
        } else {
            size_t nameEnd = pos + 1;
            while (nameEnd < text.size() && !IsSpace(text[nameEnd]) && text[nameEnd] != '>' && text[nameEnd] != '/')
                ++nameEnd;
            const std::string_view name = text.substr(pos + 1, nameEnd - pos - 1);
            if (name == "svg" || name == "svg:svg") return nameEnd;
            // The name is cut to 40 characters to keep the message short when the input is not SVG
            // at all.
            error = "the root element is <" + std::string(name.substr(0, 40)) + ">, not <svg>";
            return std::string_view::npos;
        }
    }
    error = "no <svg> element found";
    return std::string_view::npos;
}

// The first attribute of that name wins, and case matters. Nullopt means absent, which ParseLength
// treats differently from an empty value: that one is Invalid.
std::optional<std::string_view> Find(const std::vector<Attribute>& attributes, std::string_view name) {
    for (const Attribute& a : attributes)
        if (a.name == name) return a.value;
    return std::nullopt;
}

// viewBox="minX minY width height", separated by spaces and/or commas.
bool ParseViewBox(std::string_view text, float& width, float& height) {
    // All four numbers must be present, though minX and minY do not affect the size. "0 0 200 100"
    // gives 200 x 100; a zero or negative width or height fails.
    float values[4];
    size_t pos = 0;
    for (float& value : values) {
        while (pos < text.size() && (IsSpace(text[pos]) || text[pos] == ','))
            ++pos;
        const std::optional<float> number = ReadNumber(text, pos);
        if (!number) return false;
        value = *number;
    }
    width = values[2];
    height = values[3];
    return width > 0 && height > 0;
}

// Infinity and NaN are turned down too, since a comparison with NaN is false.
bool IsUsableSide(float side) {
    return side > 0 && side <= kMaxSvgSide;
}

}  // namespace

SvgDocumentInfo ParseSvgSize(std::string_view text) {
    SvgDocumentInfo info;
    // A caller may pass a whole document; cutting it here gives the same answer as reading just
    // the head from disk.
    if (text.size() > size_t(kSvgHeaderBytes)) text = text.substr(0, kSvgHeaderBytes);
    const size_t afterName = FindRootSvg(text, info.error);
    if (afterName == std::string_view::npos) return info;
    std::vector<Attribute> attributes;
    if (!ReadAttributes(text, afterName, attributes, info.error)) return info;

    const Length width = ParseLength(Find(attributes, "width"));
    const Length height = ParseLength(Find(attributes, "height"));
    // An unreadable length is an error even when a viewBox could have supplied the side.
    if (width.kind == LengthKind::Invalid || height.kind == LengthKind::Invalid) {
        info.error = "unreadable width or height on <svg>";
        return info;
    }
    float boxW = 0, boxH = 0;
    const std::optional<std::string_view> viewBox = Find(attributes, "viewBox");
    const bool hasBox = viewBox && ParseViewBox(*viewBox, boxW, boxH);
    // A viewBox that is present must be readable, even if width and height would be enough without
    // it.
    if (viewBox && !hasBox) {
        info.error = "unreadable viewBox on <svg>";
        return info;
    }
    const bool hasW = width.kind == LengthKind::Absolute;
    const bool hasH = height.kind == LengthKind::Absolute;
    // With both sides absolute the viewBox has no say, even if its shape differs.
    if (hasW && hasH) {
        info.width = width.px;
        info.height = height.px;
    } else if (hasBox) {
        // One side given: the other follows the viewBox's shape.
        info.width = hasW ? width.px : (hasH ? height.px * boxW / boxH : boxW);
        // With a 200 x 100 viewBox and only width="400", height is 400 * 100 / 200 = 200. With
        // neither side given, the box itself is the size.
        info.height = hasH ? height.px : (hasW ? width.px * boxH / boxW : boxH);
    } else {
        info.error = "<svg> has no width/height in absolute units and no viewBox";
        return info;
    }
    // Checked after the sides are derived, because scaling by an extreme viewBox shape can push
    // the other side out of range.
    if (!IsUsableSide(info.width) || !IsUsableSide(info.height)) {
        info.error =
            "<svg> size " + std::to_string(info.width) + " x " + std::to_string(info.height) + " px is out of range";
        return info;
    }
    info.ok = true;
    return info;
}

SvgDocumentInfo ReadSvgSize(const std::string& path) {
    SvgDocumentInfo info;
    if (const std::string problem = NotARegularFile(path); !problem.empty()) {
        info.error = problem;
        return info;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        info.error = path + ": cannot open (" + SDL_GetError() + ")";
        return info;
    }
    std::string head(size_t(kSvgHeaderBytes), '\0');
    const size_t got = SDL_RWread(file, head.data(), 1, head.size());
    SDL_RWclose(file);
    // A file shorter than the buffer leaves zero bytes at its end; they are dropped so that the
    // parser sees only what was read.
    head.resize(got);
    if (got == 0) {
        info.error = path + ": the file is empty";
        return info;
    }
    // Replaces `info` as a whole, so the path is put in front of the parser's message afterwards.
    info = ParseSvgSize(head);
    if (!info.ok) info.error = path + ": " + info.error;
    return info;
}

}  // namespace eng
