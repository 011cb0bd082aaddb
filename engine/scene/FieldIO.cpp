/*
 * Holds the non-template readers that turn JSON values into numbers, vectors, colours and paths,
 * checking kind, count and range as they go. Float vectors and list-form colours go through
 * ReadFloats, which uses ReadFiniteFloat for its items, while Vec2Int uses ReadWhole. A bad value
 * is reported through ctx.Fail, which must throw: the lines after a failed check go on as if the
 * value were good.
 */
#include "engine/scene/FieldIO.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

int64_t ReadWhole(const Json& j, int64_t lo, int64_t hi, ReadContext& ctx) {
    if (!j.is_number_integer()) ctx.Fail("expected a whole number, found " + JsonKind(j));
    const std::string range = " (" + std::to_string(lo) + ".." + std::to_string(hi) + ")";
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        // The first comparison must come before the cast, which would wrap a value above the int64
        // maximum to a negative one. With the bounds of uint8_t, 300 fails with "number out of
        // range: 300 (0..255)".
        if (v > uint64_t(std::numeric_limits<int64_t>::max()) || int64_t(v) > hi)
            ctx.Fail("number out of range: " + std::to_string(v) + range);
        return int64_t(v);
    }
    const auto v = j.get<int64_t>();
    if (v < lo || v > hi) ctx.Fail("number out of range: " + std::to_string(v) + range);
    return v;
}

float ReadFiniteFloat(const Json& j, ReadContext& ctx) {
    // Whole numbers pass too: 3 is read as 3.0.
    if (!j.is_number()) ctx.Fail("expected a number, found " + JsonKind(j));
    const double wide = j.get<double>();
    const float value = float(wide);
    if (!std::isfinite(wide) || !std::isfinite(value)) ctx.Fail("number out of range: " + j.dump());
    return value;
}

// Writes j.size() floats and leaves the rest of out alone, so out needs room for maxCount and the
// caller presets whatever a shorter list omits.
void ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, ReadContext& ctx) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        ctx.Fail("expected a list of " + std::to_string(minCount) +
                 (maxCount > minCount ? " or " + std::to_string(maxCount) : std::string()) + " numbers, found " +
                 JsonKind(j));
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail("expected numbers in the list, found " + JsonKind(j[i]));
        out[i] = ReadFiniteFloat(j[i], ctx);
    }
}

void FieldIO<Vec2Int>::Read(const Json& j, Vec2Int& out, ReadContext& ctx) {
    // The size test comes first, as indexing a const list past its end is undefined.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
        ctx.Fail("expected a list of 2 whole numbers, found " + JsonKind(j));
    const int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    out = {int32_t(ReadWhole(j[0], lo, hi, ctx)), int32_t(ReadWhole(j[1], lo, hi, ctx))};
}

void FieldIO<Color>::Read(const Json& j, Color& out, ReadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                             s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shapeOk) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
        // The shape check guarantees two hex digits at the places read. "#FF8000" gives 255/255,
        // 128/255 and 0/255, about (1, 0.502, 0), with alpha 1 because the string has 7
        // characters.
        auto channel = [&](size_t at) { return float(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
        out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    // Alpha stays 1 when the list has three numbers.
    float v[4] = {1, 1, 1, 1};
    ReadFloats(j, v, 3, 4, ctx);
    out = {v[0], v[1], v[2], v[3]};
}

std::string ReadRefPath(const Json& j, ReadContext& ctx) {
    // contains goes before the lookup, since operator[] on a const object needs the key to exist.
    // Null fails here, so a caller that allows it must test for it first.
    if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_string())
        ctx.Fail("expected {\"ref\": \"path\"} or null, found " + JsonKind(j));
    return j["ref"].get<std::string>();
}

std::string ReadAssetPath(const Json& j, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected an asset path, found " + JsonKind(j));
    const std::string path = j.get<std::string>();
    if (!AssetLibrary::IsSafeAssetPath(path)) ctx.Fail("\"" + path + "\" is not a path inside content/");
    return path;
}

void RefuseFields(const Json& j, ReadContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type") continue;
        // Pushed so that the error can name the key; no pop follows because Fail throws.
        ctx.PushField(it.key());
        ctx.Fail("unknown field");
    }
}

}  // namespace eng
