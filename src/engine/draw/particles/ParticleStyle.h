#pragma once

#include <optional>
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

/// A number, or `[0 to 1, value]` points joined by straight lines.
struct LifeCurve {
    std::vector<Vec2> points;

    float At(float fraction) const;
};

void ReadValue(const Json& json, FloatRange& value, const ReadContext& context);
void ReadValue(const Json& json, LifeCurve& value, const ReadContext& context);

/// All that is ever stored of a particle: its flight follows from this and its age. What was
/// drawn at random for it is drawn once, at its birth.
struct Particle {
    double birth = 0.0;
    float life = 0.0f;
    /// Where the emitter was at the time.
    Transform emitter;
    float heading = 0.0f;
    Vec2 start{0.0f};
    Vec2 velocity{0.0f};
    float angle = 0.0f;
    float spin = 0.0f;
    float size = 0.0f;
    Color color;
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
    Particle Launch(double birth, float lifetime, int seed, const Transform& emitter) const;
    /// Where the particle is at that age, and in which colour under `tint`.
    SpriteCopy Place(const Particle& particle, float age, const Transform& emitter, Color tint) const;

    ENGINE_RECORD(sprite, life, speed, size, direction, spread, radius, box, gravity, drag, angle, spin,
                  alignToVelocity, colors, endColor, sizeOverLife, alphaOverLife, additive)
};

}  // namespace engine
