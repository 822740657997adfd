/*
 * Keeps the particle system that Init finds, so ShootReward needs Init to have finished.
 */
#include "screens/popups/ShootingView.h"

engine::Task<> ShootingView::Init() {
    co_await DefaultUiView::Init();
    _particle = GetObject("Object/Particle")->Get<engine::ParticleSystem>();
}

void ShootingView::ShootReward(const RewardData&) {
    _particle->Play();
}
