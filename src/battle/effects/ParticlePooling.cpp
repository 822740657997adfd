#include "battle/effects/ParticlePooling.h"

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
    _rented.emplace_back(instance);
    if (!_watch.IsActive()) _watch = EveryFrame(*this, [this] { ReturnFinished(); });
}

void ParticlePooling::OnBeforeReturn(ParticleSystem& instance) {
    ObjectPooling::OnBeforeReturn(instance);
    instance.Node().SetParent(&*ParentTransform, Keep::LocalPose);
    std::erase(_rented, Handle(instance));
}

void ParticlePooling::ReturnFinished() {
    std::erase_if(_rented, [this](const auto& instance) { return !instance || !ParentTransform; });
    for (std::size_t i = 0; i < _rented.size();) {
        if (_rented[i]->IsPlaying()) {
            ++i;
        } else {
            Return(*_rented[i]);
        }
    }
    if (_rented.empty()) _watch.End();
}
