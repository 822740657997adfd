/*
 * Plays the black hole and the beams, which stay hidden between uses of `Init` and their first
 * play. `Init` must run first: it collects the beams and makes the black hole hide itself when its
 * animation ends.
 */
#include "battle/stages/StageEffectSpawner.h"

#include <numeric>

void StageEffectSpawner::Init() {
    _blackHoleAnimation->Player().OnComplete.Connect(*this, [this] { _blackHoleAnimation->Node().SetActive(false); });
    _teleportAnimation = TeleportObject->FindAllInChildren<engine::RigRenderer>(engine::Search::All);
    for (const auto& beam : _teleportAnimation) beam->Node().SetActive(false);
}

void StageEffectSpawner::PlayBlackholeAnimation() {
    _blackHoleAnimation->Node().SetActive(true);
    _blackHoleAnimation->Player().Play("idle", false);
}

void StageEffectSpawner::PlayTeleportAnimation(engine::Vec2 pos) {
    _teleportIndexs.resize(_teleportAnimation.size());
    std::iota(_teleportIndexs.begin(), _teleportIndexs.end(), 0);
    TeleportObject->SetPosition({pos.x, pos.y + kTeleportHeight});
    TeleportObject->SetActive(true);
    _burst = engine::Every(*this, kSecondsBetweenBeams, [this] { PlayNextBeam(); });
}

void StageEffectSpawner::PlayNextBeam() {
    // The burst ends one tick after the last beam: with 10 beams, the eleventh tick finds the list
    // empty.
    if (_teleportIndexs.empty()) return _burst.End();

    auto pick = _teleportIndexs.begin() + engine::Random().Range(0, static_cast<int>(_teleportIndexs.size()));
    // The beam is looked up before `erase`, which makes `pick` invalid.
    engine::RigRenderer& beam = *_teleportAnimation[*pick];
    _teleportIndexs.erase(pick);
    beam.Player().Play("Come back", false);
    beam.Node().SetActive(true);
}
