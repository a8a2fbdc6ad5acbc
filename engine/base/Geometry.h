/*
 * Small value types for layout maths. Rect is built from a Vec2 origin and a Size, and its edge
 * helpers work out the far sides on demand, so nothing has to be kept in step when a field
 * changes. AffineTransform maps single points with apply, and rectangles by way of their corners;
 * chained transforms are multiplied into one. Default values are zero for points, sizes and
 * rectangles, and the identity for transforms.
 */
#pragma once
// Points, sizes, rectangles and 2-D affine transforms in design points.
// y grows upward; angles passed to transforms are radians, counter-clockwise.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(Vec2 o) const { return (*this - o).length(); }
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    Vec2 normalized() const {
        float l = length();
        // A zero vector stays zero instead of being divided by zero; (3, 4) becomes (0.6, 0.8).
        return l > 0 ? *this / l : Vec2{};
    }
};
using Point = Vec2;

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width * 0.5f; }
    float midY() const { return origin.y + size.height * 0.5f; }
    // Edges are inclusive, so a point on a shared border lies in both neighbours. With a negative
    // width or height no point is inside.
    bool contains(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Touching edges count as a hit, although intersection() gives such a pair a zero size.
    bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    Rect intersection(const Rect& o) const;
    Rect unionWith(const Rect& o) const;
};

// | a c tx |
// | b d ty |   applied to column vectors (x, y, 1).
struct AffineTransform {
    // These defaults are the identity matrix, and identity() relies on them.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // The columns are where the axes land: x goes to (cos, sin) and y to (-sin, cos), so a quarter
    // turn takes (1, 0) to about (0, 1).
    static AffineTransform rotation(float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {c, s, -s, c, 0, 0};
    }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect applyToRect(const Rect& r) const;
    // this * other: first `other`, then `this`.
    AffineTransform operator*(const AffineTransform& o) const {
        // The other offset is run through this matrix before tx and ty are added, so order
        // matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (12, 2), the reverse order
        // to (22, 2).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    AffineTransform inverted() const;
    // The test is exact and allows only scaling and translation; a quarter turn fails it, although
    // it keeps edges parallel to the axes.
    bool isAxisAligned() const { return b == 0 && c == 0; }
};

constexpr float kPi = 3.14159265358979323846f;
inline float degreesToRadians(float deg) {
    return deg * kPi / 180.0f;
}
inline float radiansToDegrees(float rad) {
    return rad * 180.0f / kPi;
}

}  // namespace engine
