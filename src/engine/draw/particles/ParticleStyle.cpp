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

Flight FlightAfter(float seconds, Vec2 velocity, Vec2 gravity, float drag) {
    if (drag < kLeastDrag) return {(velocity + gravity * (seconds * 0.5f)) * seconds, velocity + gravity * seconds};
    float remaining = std::exp(-drag * seconds);
    float reach = (1.0f - remaining) / drag;
    return {velocity * reach + gravity * ((seconds - reach) / drag), velocity * remaining + gravity * reach};
}

}  // namespace

float LifeCurve::At(float fraction) const {
    auto next = std::ranges::find_if(points, [fraction](Vec2 point) { return point.x > fraction; });
    if (next == points.begin()) return next->y;
    Vec2 previous = *(next - 1);
    if (next == points.end()) return previous.y;
    return Lerp(previous.y, next->y, (fraction - previous.x) / (next->x - previous.x));
}

void ReadValue(const Json& json, FloatRange& value, const ReadContext&) {
    auto ends = FromJson<Vec2>(json);
    value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ReadValue(const Json& json, LifeCurve& value, const ReadContext&) {
    value.points = json.IsNumber() ? std::vector{Vec2(0.0f, json.AsFloat())} : FromJson<std::vector<Vec2>>(json);
    if (value.points.empty() || !std::ranges::is_sorted(value.points, {}, [](Vec2 point) { return point.x; }))
        throw JsonError("a curve needs points in rising order");
}

Particle ParticleStyle::Launch(double birth, float lifetime, int seed, const Transform& emitter) const {
    RandomGenerator random(seed);
    Particle particle{.birth = birth, .life = lifetime, .emitter = emitter};
    particle.heading = direction + spread * random.Range(-0.5f, 0.5f);
    Vec2 outwards = HeadingToDirection(particle.heading);
    particle.start = outwards * radius.Pick(random);
    particle.start.x += box.x * random.Range(-0.5f, 0.5f);
    particle.start.y += box.y * random.Range(-0.5f, 0.5f);
    particle.velocity = outwards * speed.Pick(random);
    particle.angle = angle.Pick(random);
    particle.spin = spin.Pick(random);
    particle.size = size.Pick(random);
    particle.color = colors.empty() ? Color::White() : colors[random.Range(0, static_cast<int>(colors.size()))];
    return particle;
}

SpriteCopy ParticleStyle::Place(const Particle& particle, float age, const Transform& emitter, Color tint) const {
    // Things fall down the screen however the emitter is turned.
    Vec2 localGravity = gravity == Vec2(0.0f) ? gravity : emitter.Inverse().Vector(gravity) * glm::length(emitter.y);
    Flight flight = FlightAfter(age, particle.velocity, localGravity, drag);

    float degrees = particle.angle + particle.spin * age;
    if (alignToVelocity)
        degrees += flight.velocity == Vec2(0.0f) ? particle.heading : HeadingTo(Vec2(0.0f), flight.velocity);

    float fraction = age / particle.life;
    float scale = particle.size * sizeOverLife.At(fraction) / sprite.Size().x;
    Color color = endColor ? Lerp(particle.color, *endColor, fraction) : particle.color;
    return {emitter * Transform::From(particle.start + flight.offset, degrees, Vec2(scale)),
            tint * color.WithAlpha(color.a * alphaOverLife.At(fraction))};
}

}  // namespace engine
