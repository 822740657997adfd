#include "engine/draw/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr int kSeedLimit = 1 << 30;

struct EffectSeeds {
    RandomGenerator random;
};

/// Calls `action` with the first particle system of `node` and of each active node below it. Pools
/// ask this of every effect that they have lent out in every frame, so it looks only at the drawn
/// components and goes without the general walk.
template <class F>
void ForEachSystemFrom(const Node& node, F& action) {
    for (Sortable* sortable : node.Sortables()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(sortable)) {
            action(*system);
            break;
        }
    }
    node.ForEachActiveChild([&action](const Node& child) { ForEachSystemFrom(child, action); });
}

}  // namespace

template <class F>
void ParticleSystem::ForEachSystem(F action) const {
    ForEachSystemFrom(Node(), action);
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) {
        if (system.Now() < system._emitEnd) return;
        system.CatchUp();
        system.Begin();
    });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) {
        const double now = system.Now();
        system.CatchUp();
        system._emitEnd = std::min(system._emitEnd, now);
        system.SetPlayEnd(std::min(system._playEnd, now + system.LongestLife()));
    });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) {
        const double now = system.Now();
        system._particles.clear();
        system._emittedUntil = now;
        if (system._emitEnd <= now) system.SetPlayEnd(now);
    });
}

bool ParticleSystem::IsPlaying() const {
    return Now() < PlayEnd();
}

double ParticleSystem::PlayEnd() const {
    double end = 0.0;
    ForEachSystem([&end](const ParticleSystem& system) { end = std::max(end, system._playEnd); });
    return end;
}

void ParticleSystem::Draw(Painter& painter) {
    if (!_style.sprite) return;
    CatchUp();
    if (_particles.empty()) return;
    double now = Now();
    Paint paint = GetPaint();
    // One buffer for all the systems, which stays in the processor's caches from one to the next where
    // a buffer of each system's own would be fetched anew in every frame.
    thread_local std::vector<SpriteCopy> copies;
    copies.clear();
    const Transform& node = Node().WorldTransform();
    for (const Particle& particle : _particles) {
        const Transform& emitter = _worldSpace ? particle.emitter : node;
        copies.push_back(_style.Place(particle, static_cast<float>(now - particle.birth), emitter, paint.color));
    }
    painter.DrawCopies(_style.sprite, _style.sprite.Bounds(), _style.additive ? Material::Additive : paint.material,
                       copies);
}

void ParticleSystem::ReadFields(FieldReader& reader) {
    Renderer::ReadFields(reader);
    _style.VisitFields(reader);
    reader("duration, delay, loop, burst, rate, worldSpace, playOnEnable", _duration, _delay, _loop, _burst, _rate,
           _worldSpace, _playOnEnable);
    reader.Field("clock", _clock);
    _duration = std::max(_duration, Time::kStep);
}

void ParticleSystem::Awake() {
    _random = RandomGenerator(Global<EffectSeeds>().random.Range(0, kSeedLimit));
}

void ParticleSystem::OnEnable() {
    if (!_playOnEnable) return;
    _particles.clear();
    Begin();
}

void ParticleSystem::LateUpdate() {
    // Only these have to know where the node was when they were born.
    if (_worldSpace) CatchUp();
}

void ParticleSystem::Begin() {
    _emitStart = Now() + _delay;
    _emitEnd = _loop ? kNever : _emitStart + _duration;
    _emittedUntil = -kNever;
    double lastBirth = _loop || _rate > 0.0f ? _emitEnd : _emitStart;
    SetPlayEnd(std::max(_emitEnd, lastBirth + LongestLife()));
}

void ParticleSystem::CatchUp() {
    double now = Now();
    double from = std::max(_emittedUntil, now - LongestLife());
    if (_burst > 0) EmitEvery(_duration, _burst, from);
    if (_rate > 0.0f) EmitEvery(1.0 / _rate, 1, from);
    _emittedUntil = now;
    std::erase_if(_particles, [now](const Particle& particle) { return now - particle.birth >= particle.life; });
}

void ParticleSystem::EmitEvery(double period, int count, double from) {
    for (double turn = std::max(0.0, std::floor((from - _emitStart) / period));; ++turn) {
        double birth = _emitStart + turn * period;
        if (birth > Now() || birth >= _emitEnd) return;
        for (int i = 0; birth > from && i < count; ++i) {
            // In this order, which arguments to one call would not keep.
            float life = _style.life.Pick(_random);
            int seed = _random.Range(0, kSeedLimit);
            _particles.push_back(_style.Launch(birth, life, seed, Node().WorldTransform()));
        }
    }
}

// The end of play goes by this and not by the lives that were drawn, since those depend on when
// the system was looked at, and the game must not.
float ParticleSystem::LongestLife() const {
    return _burst > 0 || _rate > 0.0f ? _style.life.most : 0.0f;
}

void ParticleSystem::SetPlayEnd(double end) {
    if (end < _playEnd) Node().NoteShrink();
    _playEnd = end;
}

}  // namespace engine
