#include "battle/effects/ParticlePooling.h"

#include <limits>
#include <utility>

using namespace engine;

Handle<ParticleSystem> ParticlePooling::PlayAt(Vec2 position) {
    Handle<ParticleSystem> particle = Rent();
    if (particle) {
        particle->Node().SetPosition(position);
        particle->Play();
    }
    return particle;
}

Handle<ParticleSystem> ParticlePooling::CreateInstance() {
    if (PoolPrefab) return ObjectPooling::CreateInstance();
    Log("particle is null : {}", ParentTransform->Name());
    return {};
}

void ParticlePooling::OnBeforeRent(ParticleSystem& instance) {
    ObjectPooling::OnBeforeRent(instance);
    // Looked at in the next frame, whatever its end says.
    _rented.push_back({instance, &instance.Node(), instance.PlayClock(), -std::numeric_limits<double>::infinity(),
                       instance.Node().ShrinkRevision()});
    if (!_watch.IsActive()) _watch = EveryFrame(*this, [this] { ReturnFinished(); });
}

void ParticlePooling::OnBeforeReturn(ParticleSystem& instance) {
    ObjectPooling::OnBeforeReturn(instance);
    instance.Node().SetParent(&*ParentTransform, Keep::LocalPose);
    // The walk below has taken the one that it returns off the list already; one returned from elsewhere
    // leaves an empty place, which the walk passes over and closes up.
    if (&instance == _returning.Get()) return;
    for (Rented& rented : _rented)
        if (rented.instance.Get() == &instance) rented.instance = nullptr;
}

void ParticlePooling::ReturnFinished() {
    // Nothing goes back to a parent that is gone.
    if (!ParentTransform) _rented.clear();
    const double gameNow = Time::Now(Clock::Game);
    const double unscaledNow = Time::Now(Clock::Unscaled);
    // Those still playing close up, in their order, over those that go back or are gone, so that each
    // return costs nothing of the hundreds still out.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _rented.size(); ++i) {
        Rented& rented = _rented[i];
        if (!rented.instance) continue;
        // Each place behind the walk holds an emptied handle, never one moved from, which could not be read
        // by a return from elsewhere.
        if (IsPlaying(rented, rented.clock == Clock::Game ? gameNow : unscaledNow)) {
            if (kept != i) std::swap(_rented[kept], rented);
            ++kept;
            continue;
        }
        _returning = std::exchange(rented.instance, nullptr);
        // Renting one while this goes back may move the list.
        Return(*_returning);
        _returning = nullptr;
    }
    _rented.resize(kept);
    // And those that a return from elsewhere emptied behind the walk.
    std::erase_if(_rented, [](const Rented& rented) { return !rented.instance; });
    if (_rented.empty()) _watch.End();
}

// What `ParticleSystem::IsPlaying` says, without walking the effect's nodes while its end is ahead
// and nothing below it has shrunk; a return before it may have shrunk it too.
bool ParticlePooling::IsPlaying(Rented& rented, double now) {
    const unsigned revision = rented.node->ShrinkRevision();
    if (revision == rented.shrinkRevision && now < rented.end) return true;
    rented.end = rented.instance->PlayEnd();
    rented.shrinkRevision = revision;
    return now < rented.end;
}
