#pragma once
#include <cmath>
#include <cstdint>

namespace eng {

// Double-precision point for the collision maths: casts must give exact axis
// normals and flush distances, which float sums would round away.
struct DVec2 {
    double x = 0, y = 0;
    constexpr DVec2() = default;
    constexpr DVec2(double x_, double y_) : x(x_), y(y_) {}
    constexpr DVec2 operator+(DVec2 o) const { return {x + o.x, y + o.y}; }
    constexpr DVec2 operator-(DVec2 o) const { return {x - o.x, y - o.y}; }
    constexpr DVec2 operator-() const { return {-x, -y}; }
    constexpr DVec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr double Dot(DVec2 o) const { return x * o.x + y * o.y; }
    constexpr double Cross(DVec2 o) const { return x * o.y - y * o.x; }
    double Length() const { return std::sqrt(x * x + y * y); }
};

// A collider's shape in world space, rebuilt for every query (the game moves
// objects by writing their transforms, so nothing here is cached between
// queries). Polygon points are borrowed from the collider that built the
// shape and stay valid until that collider builds it again.
struct WorldShape {
    enum class Kind : uint8_t { None, Box, Circle, Polygon };

    Kind kind = Kind::None;
    DVec2 min, max;                 // world bounds
    DVec2 center;                   // Box, Circle
    DVec2 half;                     // Box: half size, axis-aligned
    double radius = 0;              // Circle
    const DVec2* points = nullptr;  // Polygon: closed outline
    int count = 0;
    int winding = 0;  // Polygon: +1 counter-clockwise, -1 clockwise, 0 no area

    static WorldShape Box(DVec2 center, DVec2 half);
    static WorldShape Circle(DVec2 center, double radius);
    // Fewer than three points makes no shape.
    static WorldShape Polygon(const DVec2* points, int count);
};

inline WorldShape WorldShape::Box(DVec2 c, DVec2 h) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = c;
    s.half = {std::fabs(h.x), std::fabs(h.y)};
    s.min = c - s.half;
    s.max = c + s.half;
    return s;
}

inline WorldShape WorldShape::Circle(DVec2 c, double r) {
    WorldShape s;
    s.kind = Kind::Circle;
    s.center = c;
    s.radius = std::fabs(r);
    s.min = {c.x - s.radius, c.y - s.radius};
    s.max = {c.x + s.radius, c.y + s.radius};
    return s;
}

inline WorldShape WorldShape::Polygon(const DVec2* points, int count) {
    WorldShape s;
    if (count < 3) return s;
    s.kind = Kind::Polygon;
    s.points = points;
    s.count = count;
    s.min = s.max = points[0];
    double twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        const DVec2 p = points[i];
        s.min = {std::fmin(s.min.x, p.x), std::fmin(s.min.y, p.y)};
        s.max = {std::fmax(s.max.x, p.x), std::fmax(s.max.y, p.y)};
        twiceArea += p.Cross(points[(i + 1) % count]);
    }
    s.winding = twiceArea > 0 ? 1 : (twiceArea < 0 ? -1 : 0);
    return s;
}

}  // namespace eng

namespace eng {

// Sine and cosine of an angle in degrees, exact for whole quarter turns, so
// that a collider turned by 90 degrees keeps axis-aligned faces.
inline void SinCosDegrees(double degrees, double& sine, double& cosine) {
    // Most colliders are not turned: what the quarter turns below give for
    // 0 and -0, without the two fmods.
    if (degrees == 0) {
        sine = 0;
        cosine = 1;
        return;
    }
    const double turns = std::fmod(degrees, 360.0);
    if (std::fmod(turns, 90.0) == 0) {
        const int quarter = (int(turns / 90.0) + 4) % 4;
        constexpr double kSin[4] = {0, 1, 0, -1};
        sine = kSin[quarter];
        cosine = kSin[(quarter + 1) % 4];
        return;
    }
    const double radians = degrees * (3.14159265358979323846 / 180.0);
    sine = std::sin(radians);
    cosine = std::cos(radians);
}

}  // namespace eng
