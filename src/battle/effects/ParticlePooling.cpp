#include "battle/effects/ParticlePooling.h"

#include <limits>
#include <utility>

using namespace engine;

Handle<ParticleSystem> ParticlePooling::PlayAt(Vec2 position) {
    Handle<ParticleSystem> particle = Rent();
    if (!particle) return particle;
    particle->Node().SetPosition(position);
    // Its end, which playing gives from the same walk: until that end, or until something below it
    // shrinks, it need not be looked at again.
    const double end = particle->Play();
    for (auto rented = _rented.rbegin(); rented != _rented.rend(); ++rented) {
        if (rented->instance.Get() != particle.Get()) continue;
        rented->end = end;
        rented->shrinkRevision = particle->Node().ShrinkRevision();
        break;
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
    for (Rented& rented : _rented) {
        if (rented.instance.Get() != &instance) continue;
        rented.instance = nullptr;
        ++_gone;
    }
}

void ParticlePooling::ReturnFinished() {
    // Nothing goes back to a parent that is gone.
    if (!ParentTransform) {
        _rented.clear();
        _gone = 0;
    }
    const double gameNow = Time::Now(Clock::Game);
    const double unscaledNow = Time::Now(Clock::Unscaled);
    for (std::size_t i = 0; i < _rented.size(); ++i) {
        Rented& rented = _rented[i];
        if (!rented.instance || IsPlaying(rented, rented.clock == Clock::Game ? gameNow : unscaledNow)) continue;
        _returning = std::exchange(rented.instance, nullptr);
        ++_gone;
        // Renting one while this goes back may move the list.
        Return(*_returning);
        _returning = nullptr;
    }
    if (_gone == _rented.size()) {
        _rented.clear();
        _gone = 0;
        _watch.End();
    } else if (4 * _gone >= _rented.size()) {
        // Those still playing close up, in their order, once a quarter are empty places, so that a return
        // costs nothing of the hundreds still out and the walk passes over few.
        std::erase_if(_rented, [](const Rented& rented) { return !rented.instance; });
        _gone = 0;
    }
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
