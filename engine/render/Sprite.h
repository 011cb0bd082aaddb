#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// A picture from content/sprites, named like "sprites/rooms/start" (an SVG).
// Its world size is its design size at 100 px per unit.
struct Sprite {
    std::string assetPath;
    std::string filePath;
    Vec2 size;

    static constexpr float kPixelsPerUnit = 100.0f;
    explicit operator bool() const { return !filePath.empty(); }
};

template <>
struct FieldIO<Sprite> {
    static void Read(const Json& j, Sprite& out, ReadContext& ctx);
};

// A TrueType font from content/fonts, named like "fonts/DejaVuSerif-Bold".
struct Font {
    std::string assetPath;
    std::string filePath;
    explicit operator bool() const { return !filePath.empty(); }
};

template <>
struct FieldIO<Font> {
    static void Read(const Json& j, Font& out, ReadContext& ctx);
};

// A sorting layer, written by name in scene data.
struct SortingLayer {
    int index = 0;
};

template <>
struct FieldIO<SortingLayer> {
    static void Read(const Json& j, SortingLayer& out, ReadContext& ctx);
};

}  // namespace eng
