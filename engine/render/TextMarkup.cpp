/*
 * Splits text with colour tags into runs of one colour, in three passes. Tokenise cuts the input
 * into text and tags, MatchTags pairs each closing tag with an opening one, and ParseColorMarkup
 * replays the tokens with a stack of colours. Pairing comes before the replay because an opening
 * tag counts as markup only if its close turns up later. Tokens are views into the input, while
 * the finished runs own their text.
 */
#include "engine/render/TextMarkup.h"

namespace eng {
namespace {

// Tags are matched exactly, in lower case; only the colour inside may be in any case.
constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"white", 0xffffff},  {"black", 0x000000}, {"red", 0xff0000},     {"green", 0x008000}, {"blue", 0x0000ff},
    {"yellow", 0xffff00}, {"cyan", 0x00ffff},  {"magenta", 0xff00ff}, {"grey", 0x808080},  {"gray", 0x808080},
    {"orange", 0xffa500}, {"lime", 0x00ff00},  {"purple", 0x800080},
};

// ASCII only, so the result does not depend on the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Does not check the length: callers pass six digits or two, which fit in an unsigned. One bad
// digit rejects the whole value.
std::optional<unsigned> ParseHex(std::string_view digits) {
    unsigned value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + unsigned(d);
    }
    return value;
}

// Takes 0xRRGGBB: 0xffa500 gives red 1, green 165 / 255 (about 0.65) and blue 0.
Color FromRgb(unsigned rgb, float alpha) {
    return Color{float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f,
                 alpha};
}

struct Token {
    enum Kind { Text, Open, Close } kind = Text;
    std::string_view source;  // the text, or the tag as written
    Color color;              // for Open
    // Set by MatchTags for paired tags. Text tokens keep false, so the replay prints them just
    // like unpaired tags.
    bool matched = false;
};

// An opening tag at the start of `text`, if it is one we know.
bool ReadOpenTag(std::string_view text, Color base, Token& token) {
    if (text.substr(0, kOpenPrefix.size()) != kOpenPrefix) return false;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    std::string_view value = text.substr(kOpenPrefix.size(), end - kOpenPrefix.size());
    // Quotes are optional but must be the same at both ends. The size test keeps a lone quote from
    // counting as both.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    const std::optional<Color> color = ParseMarkupColor(value, base);
    if (!color) return false;
    token = Token{Token::Open, text.substr(0, end + 1), *color};
    return true;
}

std::vector<Token> Tokenise(std::string_view text, Color base) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    // Emits the text waiting since the last tag, or nothing when two tags touch.
    auto flushText = [&](size_t end) {
        if (end > textStart) tokens.push_back({Token::Text, text.substr(textStart, end - textStart)});
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        Token tag;
        const std::string_view rest = text.substr(i);
        if (rest.substr(0, kClose.size()) == kClose) {
            tag = Token{Token::Close, rest.substr(0, kClose.size())};
        } else if (!ReadOpenTag(rest, base, tag)) {
            // textStart stays put, so this '<' remains part of the waiting text.
            continue;
        }
        flushText(i);
        tokens.push_back(tag);
        // Stops one short because the loop adds one. In "a<color=red>b" the 11-character tag
        // starts at 1, so `i` becomes 11 and the next text starts at 12.
        i += tag.source.size() - 1;
        textStart = i + 1;
    }
    flushText(text.size());
    return tokens;
}

void MatchTags(std::vector<Token>& tokens) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) open.push_back(i);
        // A close takes the latest opening tag still waiting. In
        // "<color=red>a<color=blue>b</color>" blue is paired and red is left over, to be shown as
        // written.
        if (tokens[i].kind != Token::Close || open.empty()) continue;
        tokens[open.back()].matched = true;
        tokens[i].matched = true;
        open.pop_back();
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    // Joining equal neighbours hides token borders: a leftover tag and the text around it form one
    // run.
    if (!runs.empty() && runs.back().color == color)
        runs.back().text.append(text);
    else
        runs.push_back(TextRun{std::string(text), color});
}

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view value, Color base) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        // The length is settled first, so the substr calls below always get full groups of digits.
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        const std::optional<unsigned> rgb = ParseHex(digits.substr(0, 6));
        if (!rgb) return std::nullopt;
        if (digits.size() == 6) return FromRgb(*rgb, base.a);
        const std::optional<unsigned> alpha = ParseHex(digits.substr(6));
        if (!alpha) return std::nullopt;
        // Eight digits carry their own alpha and ignore the base: "#ff000080" gives 128 / 255,
        // about 0.5.
        return FromRgb(*rgb, float(*alpha) / 255.0f);
    }
    for (const NamedColor& named : kNamedColors)
        if (EqualsIgnoreCase(value, named.name)) return FromRgb(named.rgb, base.a);
    return std::nullopt;
}

std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base) {
    std::vector<Token> tokens = Tokenise(text, base);
    MatchTags(tokens);
    std::vector<TextRun> runs;
    // The base colour stays at the bottom, so back() is always valid. Only paired tags push and
    // pop, and a close comes after its opening tag, so the base is never popped.
    std::vector<Color> colors{base};
    for (const Token& token : tokens) {
        if (!token.matched) {
            // Leftover tags take the colour in force at that point, like the text beside them.
            Append(runs, token.source, colors.back());
        } else if (token.kind == Token::Open) {
            colors.push_back(token.color);
        } else {
            colors.pop_back();
        }
    }
    return runs;
}

}  // namespace eng
