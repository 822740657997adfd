#include "engine/draw/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/CacheLine.h"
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

/// Calls `action` with the first particle system of `node` and of each active node below it. A pool
/// asks this of an effect as it plays it, just after handing it out, and at times as it ends, just
/// before taking it back: so it goes without the general walk, and finds the systems among the
/// components, whose list and first lines a change of activity reads too, rather than among the
/// sortables, which would cost two more lines of each node.
template <class F>
void ForEachSystemFrom(const Node& node, F& action) {
    for (const auto& component : node.Components()) {
        Sortable* sortable = component->AsSortable();
        if (ParticleSystem* system = sortable ? sortable->AsParticleSystem() : nullptr) {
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

double ParticleSystem::Play() {
    // Beginning changes only the system that begins, so the end is gathered in the same walk.
    double end = 0.0;
    ForEachSystem([&end](ParticleSystem& system) {
        if (system.Now() >= system._emitEnd) {
            system.CatchUp();
            system.Begin();
        }
        end = std::max(end, system._playEnd);
    });
    return end;
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) {
        const double now = system.Now();
        system.CatchUp();
        system._emitEnd = std::min(system._emitEnd, now);
        system.SetPlayEnd(std::min(system._playEnd, now + system._longestLife));
    });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) {
        const double now = system.Now();
        system._particles.clear();
        system._anchors.clear();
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

void ParticleSystem::FetchForDrawing() const {
    __builtin_prefetch(&_emitStart);
    if (IsSpent()) return;
    // What catching up and placing the particles read: the rest of the system's lines, and the first
    // of its particles, each on a line of its own.
    const auto* front = reinterpret_cast<const char*>(&_emitStart);
    for (const char* line = front + kCacheLine; line < reinterpret_cast<const char*>(&_anchors + 1); line += kCacheLine)
        __builtin_prefetch(line);
    const std::size_t count = std::min<std::size_t>(_particles.size(), 4);
    for (std::size_t i = 0; i < count; ++i) __builtin_prefetch(&_particles[i]);
    if (_worldSpace && !_anchors.empty()) __builtin_prefetch(_anchors.data());
}

void ParticleSystem::Draw(Painter& painter) {
    if (!_sprite) return;
    double now = CatchUp();
    if (_particles.empty()) {
        // With nothing out and all that it emits born (the clocks only go on), it draws nothing until it
        // begins again: the many effects that have ended but are kept leave the drawing order meanwhile.
        if (IsSpent()) SetDrawsNothing(true);
        return;
    }
    Paint paint = GetPaint();
    // One buffer for all the systems, which stays in the processor's caches from one to the next where
    // a buffer of each system's own would be fetched anew in every frame. It only grows, and is written
    // in place rather than pushed to.
    thread_local std::vector<SpriteCopy> copies;
    if (copies.size() < _particles.size()) copies.resize(_particles.size());
    std::size_t count = 0;
    if (_worldSpace) {
        count = _look.Place(_style, _particles, _anchors, now, paint.color, copies);
    } else {
        // Its gravity is the same for all of them.
        const Transform& node = Node().WorldTransform();
        count = _look.Place(_style, _particles, now, node, _style.GravityFrom(node), paint.color, copies);
    }
    if (count == 0) return;
    painter.DrawCopies(_sprite, _look.bounds, _look.additive ? Material::Additive : paint.material,
                       std::span(copies).first(count));
}

void ParticleSystem::ReadFields(FieldReader& reader) {
    Renderer::ReadFields(reader);
    _style.VisitFields(reader);
    reader("duration, delay, loop, burst, rate, worldSpace, playOnEnable", _duration, _delay, _loop, _burst, _rate,
           _worldSpace, _playOnEnable);
    reader.Field("clock", _clock);
    _duration = std::max(_duration, Time::kStep);
    Prepare();
}

void ParticleSystem::Prepare() {
    _longestLife = LongestLife();
    _isBornToTheEnd = _rate > 0.0f;
    _sprite = _style.sprite;
    _look = ParticleLook(_style);
}

void ParticleSystem::Awake() {
    _random = RandomGenerator(Global<EffectSeeds>().random.Range(0, kSeedLimit));
}

void ParticleSystem::OnEnable() {
    if (!_playOnEnable) return;
    // One that went back to its pool with nothing out, as most do, has nothing to clear, and its anchors
    // are empty with its particles.
    if (!_particles.empty()) {
        _particles.clear();
        _anchors.clear();
    }
    Begin();
}

void ParticleSystem::LateUpdate() {
    // Only these have to know where the node was when they were born. The others, most of the thousands
    // that a battle keeps in its pools, would only be walked over in every frame.
    if (!_worldSpace) return StopLateUpdates();
    CatchUp();
}

void ParticleSystem::Begin() {
    // Beginning renews the drawing stamps of the node and those above it, as coming back into the drawing
    // order does: so an end comes later only with a new stamp (see `PlayEnd`).
    if (DrawsNothing()) {
        SetDrawsNothing(false);
    } else {
        NoteDrawingChange();
    }
    _emitStart = Now() + _delay;
    _emitEnd = _loop ? kNever : _emitStart + _duration;
    _emittedUntil = -kNever;
    double lastBirth = _loop || _isBornToTheEnd ? _emitEnd : _emitStart;
    SetPlayEnd(std::max(_emitEnd, lastBirth + _longestLife));
}

double ParticleSystem::CatchUp() {
    double now = Now();
    // Caught up at this very time already, as when another camera draws it in the same frame: nothing
    // more is born by now, and all that is out lives on.
    if (now == _emittedUntil) return now;
    double from = std::max(_emittedUntil, now - _longestLife);
    // Every birth comes after `from`, from the start of emitting up to now, and before its end.
    if (from < _emitEnd && _emitStart <= now) {
        if (_burst > 0) EmitEvery(_duration, _burst, from, now);
        if (_rate > 0.0f) EmitEvery(1.0 / _rate, 1, from, now);
    }
    _emittedUntil = now;
    // As `std::erase_if` would, with the anchors beside.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        if (now - _particles[i].birth >= _particles[i].life) continue;
        if (kept != i) {
            _particles[kept] = _particles[i];
            if (_worldSpace) _anchors[kept] = _anchors[i];
        }
        ++kept;
    }
    _particles.resize(kept);
    if (_worldSpace) _anchors.resize(kept);
    return now;
}

void ParticleSystem::EmitEvery(double period, int count, double from, double now) {
    for (double turn = std::max(0.0, std::floor((from - _emitStart) / period));; ++turn) {
        double birth = _emitStart + turn * period;
        if (birth > now || birth >= _emitEnd) return;
        for (int i = 0; birth > from && i < count; ++i) {
            // In this order, which arguments to one call would not keep.
            float life = _style.life.Pick(_random);
            int seed = _random.Range(0, kSeedLimit);
            _particles.push_back(_style.Launch(birth, life, seed));
            if (_worldSpace) {
                const Transform& emitter = Node().WorldTransform();
                _anchors.push_back({emitter, _style.GravityFrom(emitter)});
            }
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
