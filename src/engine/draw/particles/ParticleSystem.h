#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/particles/ParticleStyle.h"

namespace engine {

/// Emits particles; see docs/assets.md. Its operations include the active systems below it.
///
/// It goes by its clock and simulates nothing, so it costs next to nothing until it is drawn.
/// Hiding it does not stop it: it plays on unseen and ends when it would have. It never draws from
/// the game's random numbers.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() { SetSorting(SortingLayer::Effect, 0); }

    /// Starts to emit, unless it already does, and gives `PlayEnd` as it is then.
    double Play();
    /// Stops emitting. The particles that are out finish their lives.
    void Stop();
    /// Removes the particles that are out.
    void Clear();
    /// Whether it emits, or particles may still be out: whether `PlayClock`'s time is before `PlayEnd`.
    bool IsPlaying() const;
    /// When, on `PlayClock`'s time, it stops playing as it is now. It comes sooner only where the
    /// `ShrinkRevision` of its node grows: a system below it that ends sooner, is hidden or is taken
    /// away grows it. It moves to a time still ahead only where the `DrawingStamp` of its node is renewed: a
    /// system below it that begins, is shown or is put there renews it.
    double PlayEnd() const;
    Clock PlayClock() const { return _clock; }
    /// The seconds for which one run of this system emits.
    float Duration() const { return _duration; }
    bool IsLooping() const { return _loop; }

    ParticleSystem* AsParticleSystem() final { return this; }
    void Draw(Painter& painter) override;
    void FetchForDrawing() const override;
    void ReadFields(FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    double Now() const { return Time::Now(_clock); }
    void LateUpdate() override;

    template <class F>
    void ForEachSystem(F action) const;
    void Begin();
    /// Brings `_particles` up to the present, and gives its time.
    double CatchUp();
    /// With nothing out and all that it emits born, as of the last catching up.
    bool IsSpent() const { return _particles.empty() && _emittedUntil >= _emitEnd; }
    /// Emits `count` at `_emitStart` and then every `period`, as far as that falls after `from` and up to `now`.
    void EmitEvery(double period, int count, double from, double now);
    float LongestLife() const;
    /// Notes an end that comes sooner on the nodes above, for those who wait for it.
    void SetPlayEnd(double end);

    /// Brings the style's copy that placing reads up to date with it.
    void Prepare();

    // What beginning and `PlayEnd` read beyond the front line fills the end of the renderer's line, which
    // beginning reads anyway: a pool's effect, cold when it is handed out and when it goes back, costs each
    // of its systems those two lines and the component's.
    double _playEnd = 0.0;
    float _delay = 0.0f;
    float _duration = 0.1f;

    // What `Draw` and `CatchUp` read in every frame comes first, together, on cache lines of its own;
    // a system with nothing out reads only the first line, which holds all else that beginning reads.
    // The moments are of its clock's time.
    alignas(64) double _emitStart = 0.0;
    double _emitEnd = 0.0;
    double _emittedUntil = 0.0;
    std::vector<Particle> _particles;
    Clock _clock = Clock::Game;
    /// `LongestLife()`, which follows from the fields alone.
    float _longestLife = 0.0f;
    bool _loop = false;
    bool _playOnEnable = true;
    /// Whether it is born until its emitting ends, rather than all at its start: `_rate > 0`.
    bool _isBornToTheEnd = false;
    bool _worldSpace = false;
    /// The style's.
    Sprite _sprite;
    int _burst = 0;
    float _rate = 0.0f;
    ParticleLook _look{ParticleStyle()};
    /// One for each particle in world space, and none otherwise, so empty whenever `_particles` is.
    std::vector<ParticleAnchor> _anchors;

    RandomGenerator _random;
    ParticleStyle _style;
};

}  // namespace engine
