/*
 * Holds the arithmetic with edge cases: conversions that saturate, bounds and inverses of
 * transforms, and colours read from text.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {
using IntLimits = std::numeric_limits<int>;
}

int ToInt(float value) {
    if (std::isnan(value)) return 0;
    // Clamped as a double, which holds both limits exactly; a float would round 2147483647 up to
    // 2147483648, which no int can take.
    return static_cast<int>(std::clamp<double>(value, IntLimits::min(), IntLimits::max()));
}

int RoundToInt(float value) {
    return ToInt(std::nearbyint(value));
}

int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, IntLimits::min(), IntLimits::max()));
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 half = glm::abs(rect.Size()) * 0.5f;
    // Absolute values let both axes add to the reach whichever way they point: a 2 by 2 square
    // turned 45 degrees reaches about 1.41 each way.
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    const Vec2 center = Point(rect.Center());
    return {center - reach, center + reach};
}

Transform Transform::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0.0f) return {Vec2(0.0f), Vec2(0.0f), Vec2(0.0f)};
    Transform inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes set above: with a scale of 2 and an origin of (6, 0), this gives
    // (-3, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    const std::size_t count = text.size() / digits;
    // Seven digits make 3 pairs, but 3 * 2 is not 7, so they are refused.
    if (count < 3 || count > 4 || count * digits != text.size()) return std::nullopt;

    std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
