#include "battle/effects/ParticlePooling.h"

#include <limits>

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
    std::erase_if(_rented, [&instance](const Rented& rented) { return rented.instance.Get() == &instance; });
}

void ParticlePooling::ReturnFinished() {
    std::erase_if(_rented, [this](const Rented& rented) { return !rented.instance || !ParentTransform; });
    for (std::size_t i = 0; i < _rented.size();) {
        if (IsPlaying(_rented[i])) {
            ++i;
        } else {
            Return(*_rented[i].instance);
        }
    }
    if (_rented.empty()) _watch.End();
}

// What `ParticleSystem::IsPlaying` says, without walking the effect's nodes while its end is ahead
// and nothing below it has shrunk; a return before it may have shrunk it too.
bool ParticlePooling::IsPlaying(Rented& rented) {
    const unsigned revision = rented.node->ShrinkRevision();
    const double now = Time::Now(rented.clock);
    if (revision == rented.shrinkRevision && now < rented.end) return true;
    rented.end = rented.instance->PlayEnd();
    rented.shrinkRevision = revision;
    return now < rented.end;
}
