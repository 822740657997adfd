#pragma once

#include <math.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

/// Truncates towards zero and saturates; NaN gives 0.
int ToInt(float value);
/// Rounds a half to the even neighbour, and saturates.
int RoundToInt(float value);
int SaturatingAdd(int a, int b);

inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// The headings and turns below are written here, as every homing bullet asks for them several times a step.

/// The shortest turn between two angles, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) {
    const float turn = to - from;
    // The remainder by 360 without the library's call in nearly every case, to the same bits: within half
    // a turn it is the difference itself, and within one and a half the difference less a whole turn, which
    // a float so near 360 takes exactly. A zero keeps the sign of the difference, as the remainder's does.
    if (std::abs(turn) <= 180.0f) return turn;
    if (std::abs(turn) < 540.0f) {
        const float wrapped = turn - std::copysign(360.0f, turn);
        return wrapped == 0.0f ? std::copysign(0.0f, turn) : wrapped;
    }
    return std::remainder(turn, 360.0f);
}
/// The heading along an offset, from -270 to 90 degrees.
inline float HeadingAlong(Vec2 offset) {
    return std::atan2(offset.y, offset.x) * kDegreesPerRadian - 90.0f;
}
/// The heading from one point to another, from -270 to 90 degrees.
inline float HeadingTo(Vec2 from, Vec2 to) {
    return HeadingAlong(to - from);
}
/// The most by which `RoughHeadingAlong` is off `HeadingAlong`, in degrees (`MathTest`).
inline constexpr float kRoughHeadingError = 0.001f;
/// `HeadingAlong` to within `kRoughHeadingError`, in a few operations rather than the library's call, for a
/// caller that only compares the heading and takes the exact one where it is too close to call. Not a number
/// where the offset is zero, or neither finite nor a number in both of its parts.
inline float RoughHeadingAlong(Vec2 offset) {
    const float x = std::abs(offset.x);
    const float y = std::abs(offset.y);
    // The arctangent of the smaller part over the larger, from 0 to 45 degrees, by a polynomial of odd powers
    // that is within 0.00001 radians of it; a part that is not a number makes the ratio one too.
    const bool isSteep = x < y;
    const float ratio = isSteep ? x / y : y / x;
    const float square = ratio * ratio;
    const float within =
        ratio * (57.28810f + square * (-18.92477f + square * (10.32132f + square * (-4.87776f + square * 1.19376f))));
    const float fromX = isSteep ? 90.0f - within : within;
    // The other quadrants, and the sign of a zero, as the library's arctangent takes them.
    return std::copysign(offset.x < 0.0f ? 180.0f - fromX : fromX, offset.y) - 90.0f;
}

struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform, given by where it sends the two axes and the origin.
struct Transform {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{0.0f};

    /// Scales, turns by `degrees` (positive turns left) and moves to `position`.
    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        // Most of what is drawn does not turn, and goes without the call. These zeros are all positive,
        // which turning by 0 would not give.
        if (degrees == 0.0f) return {{scale.x, 0.0f}, {0.0f, scale.y}, position};
        return Turned(position, degrees, scale);
    }
    /// `From` for an angle that is not 0. Written here, since it is called for thousands of shapes in every
    /// frame and a call of its own costs about as much as the sine and cosine, which come from one call.
    static Transform Turned(Vec2 position, float degrees, Vec2 scale) {
        float sin = 0.0f;
        float cos = 0.0f;
        ::sincosf(degrees * kRadiansPerDegree, &sin, &cos);
        return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
    }

    Vec2 Point(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    /// A transform that has collapsed to a line or point gives one that sends everything to the origin.
    Transform Inverse() const;
    Transform operator*(const Transform& inner) const {
        return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
    }
};

/// Straight (not premultiplied) channels from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Rgb(unsigned hex) {
        return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f};
    }
    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float t);

inline Vec2 Rotated(Vec2 vector, float degrees) {
    return Transform::From(Vec2(0.0f), degrees, Vec2(1.0f)).Vector(vector);
}
/// The unit vector of a heading in degrees, where 0 is up and positive turns left.
inline Vec2 HeadingToDirection(float degrees) {
    return Rotated({0.0f, 1.0f}, degrees);
}

}  // namespace engine
