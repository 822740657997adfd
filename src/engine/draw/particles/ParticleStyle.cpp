/*
 * Works out where a particle is, and how it looks, from its birth values and its age alone, so
 * nothing is carried from frame to frame. `Launch` fixes the random values, `ParticleLook` gathers
 * what drawing needs of the style, and both forms of `Place` run `PlaceOne` on each particle and
 * pack the visible ones at the front of `copies`.
 */
#include "engine/draw/particles/ParticleStyle.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Below this the formula for drag loses its precision, and the effect cannot be seen anyway.
constexpr float kLeastDrag = 0.01f;

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

// Solves the flight exactly for any age, with drag slowing the particle in proportion to its
// velocity. `reach` is the time that the starting velocity is worth: with drag 1, a speed of 100
// and no gravity, one second gives 0.632, so 63.2 units covered and a speed of 36.8 left.
[[gnu::always_inline]] inline Flight FlightAfter(float seconds, Vec2 velocity, Vec2 gravity, float drag) {
    if (drag < kLeastDrag) return {(velocity + gravity * (seconds * 0.5f)) * seconds, velocity + gravity * seconds};
    float remaining = std::exp(-drag * seconds);
    float reach = (1.0f - remaining) / drag;
    return {velocity * reach + gravity * ((seconds - reach) / drag), velocity * remaining + gravity * reach};
}

/// Where the particle is at that age, and in which colour, as `ParticleLook::Place` says; false where
/// it draws nothing. Written into the loops over a system's particles, which are the most of its work.
[[gnu::always_inline]] inline bool PlaceOne(const ParticleLook& look, const ParticleStyle& style,
                                            const Particle& particle, float age, const Transform& emitter, Vec2 gravity,
                                            Color tint, SpriteCopy& copy) {
    // The colour first, so that what cannot be seen costs no more.
    float fraction = age / particle.life;
    Color color = look.hasEndColor ? Lerp(particle.color, look.endColor, fraction) : particle.color;
    copy.color = tint * color.WithAlpha(color.a * look.alphaOverLife.At(fraction, style.alphaOverLife));
    if (!(copy.color.a > 0.0f)) return false;

    Flight flight = FlightAfter(age, particle.velocity, gravity, look.drag);
    float degrees = particle.angle + particle.spin * age;
    // A particle at a standstill has no direction of flight, so it keeps the one it was launched
    // in.
    if (look.alignToVelocity)
        degrees += flight.velocity == Vec2(0.0f) ? particle.heading : HeadingTo(Vec2(0.0f), flight.velocity);

    // Size is the drawn width, and the height follows in proportion: size 32 with a sprite 64 wide
    // gives a scale of 0.5.
    float scale = particle.size * look.sizeOverLife.At(fraction, style.sizeOverLife) / look.width;
    copy.transform = emitter * Transform::From(particle.start + flight.offset, degrees, Vec2(scale));
    return true;
}

}  // namespace

float LifeCurve::At(float fraction) const {
    return CurveAt(points, fraction);
}

ShortCurve::ShortCurve(const LifeCurve& curve) {
    if (curve.points.size() > kMostPoints) return;
    count = static_cast<std::uint32_t>(curve.points.size());
    std::ranges::copy(curve.points, points.begin());
}

void ReadValue(const Json& json, FloatRange& value, const ReadContext&) {
    // The ends may come in either order: [5, 2] is read as 2 to 5.
    auto ends = FromJson<Vec2>(json);
    value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ReadValue(const Json& json, LifeCurve& value, const ReadContext&) {
    value.points = json.IsNumber() ? std::vector{Vec2(0.0f, json.AsFloat())} : FromJson<std::vector<Vec2>>(json);
    // Points may share an `x`, which makes the value jump there. `CurveAt` passes all points up to
    // `fraction` first, so it never divides by their zero distance.
    if (value.points.empty() || !std::ranges::is_sorted(value.points, {}, [](Vec2 point) { return point.x; }))
        throw JsonError("a curve needs points in rising order");
}

Particle ParticleStyle::Launch(double birth, float lifetime, int seed) const {
    // The values are drawn in a fixed order, so moving or adding a draw changes what a seed gives.
    RandomGenerator random(seed);
    Particle particle{.birth = birth, .life = lifetime};
    // The spread is centred on the direction: 90 with a spread of 60 lies between 60 and 120.
    particle.heading = direction + spread * random.Range(-0.5f, 0.5f);
    Vec2 outwards = HeadingToDirection(particle.heading);
    particle.start = outwards * radius.Pick(random);
    particle.start.x += box.x * random.Range(-0.5f, 0.5f);
    particle.start.y += box.y * random.Range(-0.5f, 0.5f);
    particle.velocity = outwards * speed.Pick(random);
    particle.angle = angle.Pick(random);
    particle.spin = spin.Pick(random);
    particle.size = size.Pick(random);
    // Drawn last, so giving a style colours leaves the seed's other values as they were.
    particle.color = colors.empty() ? Color::White() : colors[random.Range(0, static_cast<int>(colors.size()))];
    return particle;
}

ParticleLook::ParticleLook(const ParticleStyle& style)
    : bounds(style.sprite.Bounds()),
      width(style.sprite.Size().x),
      drag(style.drag),
      alignToVelocity(style.alignToVelocity),
      additive(style.additive),
      hasEndColor(style.endColor.has_value()),
      alphaOverLife(style.alphaOverLife),
      sizeOverLife(style.sizeOverLife),
      endColor(style.endColor.value_or(Color::White())) {}

std::size_t ParticleLook::Place(const ParticleStyle& style, std::span<const Particle> particles, double now,
                                const Transform& emitter, Vec2 gravity, Color tint,
                                std::span<SpriteCopy> copies) const {
    std::size_t count = 0;
    // Ages are subtracted as doubles and only then narrowed, which keeps them precise late in a
    // long run. A particle that is left out may have written its colour, but the next one takes
    // over its slot.
    for (const Particle& particle : particles) {
        if (PlaceOne(*this, style, particle, static_cast<float>(now - particle.birth), emitter, gravity, tint,
                     copies[count]))
            ++count;
    }
    return count;
}

std::size_t ParticleLook::Place(const ParticleStyle& style, std::span<const Particle> particles,
                                std::span<const ParticleAnchor> anchors, double now, Color tint,
                                std::span<SpriteCopy> copies) const {
    std::size_t count = 0;
    // Anchors go by the particle's index, not by `count`, which falls behind once a particle is
    // left out. There must be one for each particle.
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        if (PlaceOne(*this, style, particle, static_cast<float>(now - particle.birth), anchors[i].emitter,
                     anchors[i].gravity, tint, copies[count]))
            ++count;
    }
    return count;
}

}  // namespace engine
