#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/draw/Painter.h"

namespace engine {

/// A number or `[least, most]`.
struct FloatRange {
    float least = 0.0f;
    float most = 0.0f;

    float Pick(RandomGenerator& random) const { return random.Range(least, most); }
};

/// The value at `fraction` of the line through `points`, which rise in `x`: the first point's before it,
/// the last one's after it. There must be a point.
[[gnu::always_inline]] inline float CurveAt(std::span<const Vec2> points, float fraction) {
    std::size_t next = 0;
    while (next < points.size() && !(points[next].x > fraction)) ++next;
    if (next == 0) return points[0].y;
    Vec2 previous = points[next - 1];
    if (next == points.size()) return previous.y;
    return Lerp(previous.y, points[next].y, (fraction - previous.x) / (points[next].x - previous.x));
}

/// A number, or `[0 to 1, value]` points joined by straight lines.
struct LifeCurve {
    std::vector<Vec2> points;

    float At(float fraction) const;
};

/// The first points of a curve, kept where they are read; a longer curve is read from its own.
struct ShortCurve {
    static constexpr std::size_t kMostPoints = 4;

    /// None when the curve is longer.
    std::uint32_t count = 0;
    std::array<Vec2, kMostPoints> points{};

    explicit ShortCurve(const LifeCurve& curve);
    /// As `whole.At`, where `whole` is the curve that this was made of.
    [[gnu::always_inline]] float At(float fraction, const LifeCurve& whole) const {
        if (count == 1) return points[0].y;
        if (count == 0) return whole.At(fraction);
        return CurveAt(std::span(points).first(count), fraction);
    }
};

void ReadValue(const Json& json, FloatRange& value, const ReadContext& context);
void ReadValue(const Json& json, LifeCurve& value, const ReadContext& context);

/// All that is ever stored of a particle: its flight follows from this and its age. What was
/// drawn at random for it is drawn once, at its birth. Every particle is read in every frame, so
/// each fills one cache line of its own.
struct alignas(64) Particle {
    double birth = 0.0;
    float life = 0.0f;
    float heading = 0.0f;
    Vec2 start{0.0f};
    Vec2 velocity{0.0f};
    float angle = 0.0f;
    float spin = 0.0f;
    float size = 0.0f;
    Color color;
};
static_assert(sizeof(Particle) == 64);

/// What a particle in world space keeps of the emitter at its birth, apart from the particle, since
/// the others have no need of it.
struct ParticleAnchor {
    /// Where the emitter was at the time.
    Transform emitter;
    /// The style's gravity in the emitter's terms, which stay as they were.
    Vec2 gravity{0.0f};
};

/// How particles look and fly. See docs/assets.md.
struct ParticleStyle {
    Sprite sprite;
    FloatRange life{0.5f, 0.5f};
    FloatRange speed;
    FloatRange size{32.0f, 32.0f};
    float direction = 0.0f;
    float spread = 360.0f;
    FloatRange radius;
    Vec2 box{0.0f};
    Vec2 gravity{0.0f};
    float drag = 0.0f;
    FloatRange angle;
    FloatRange spin;
    bool alignToVelocity = false;
    std::vector<Color> colors;
    std::optional<Color> endColor;
    LifeCurve sizeOverLife{{{0.0f, 1.0f}}};
    LifeCurve alphaOverLife{{{0.6f, 1.0f}, {1.0f, 0.0f}}};
    bool additive = false;

    /// Everything random about one particle follows from its seed.
    Particle Launch(double birth, float lifetime, int seed) const;

    /// The gravity that `Place` takes for an emitter: things fall down the screen however it is turned.
    Vec2 GravityFrom(const Transform& emitter) const {
        return gravity == Vec2(0.0f) ? gravity : emitter.Inverse().Vector(gravity) * glm::length(emitter.y);
    }

    ENGINE_RECORD(sprite, life, speed, size, direction, spread, radius, box, gravity, drag, angle, spin,
                  alignToVelocity, colors, endColor, sizeOverLife, alphaOverLife, additive)
};

/// What placing the particles of a style reads of it, worked out once and kept together, since it
/// is read for every particle in every frame.
struct ParticleLook {
    /// The sprite's.
    Rect bounds;
    float width = 0.0f;
    float drag = 0.0f;
    bool alignToVelocity = false;
    bool additive = false;
    bool hasEndColor = false;
    ShortCurve alphaOverLife;
    ShortCurve sizeOverLife;
    Color endColor;

    explicit ParticleLook(const ParticleStyle& style);
    /// Where each of the particles of `style` is at `now` under the emitter, with `gravity` from
    /// `ParticleStyle::GravityFrom` of it, and in which colour under `tint`, written to `copies` from its
    /// start, which has room for them all. It leaves out those whose colour's alpha is not above 0 (or is
    /// NaN), which draw nothing, and gives how many it wrote.
    std::size_t Place(const ParticleStyle& style, std::span<const Particle> particles, double now,
                      const Transform& emitter, Vec2 gravity, Color tint, std::span<SpriteCopy> copies) const;
    /// The same for particles in world space, each under the emitter and with the gravity of its anchor.
    std::size_t Place(const ParticleStyle& style, std::span<const Particle> particles,
                      std::span<const ParticleAnchor> anchors, double now, Color tint,
                      std::span<SpriteCopy> copies) const;
};

}  // namespace engine
