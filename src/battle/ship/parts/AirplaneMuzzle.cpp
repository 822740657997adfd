/*
 * Turns the element muzzles towards their targets in short, regular steps. `Init` starts this with
 * empty lists, `SetElementMuzzleParent` fills them, and each step aims at the known target and
 * then asks through `OnRetargeting` for the next one.
 */
#include "battle/ship/parts/AirplaneMuzzle.h"

using namespace engine;

void AirplaneMuzzle::Init() {
    _elementMuzzle.clear();
    _targets.clear();
    _aiming = Every(*this, kAimSeconds, [this] { TargetUpdate(); });
}

void AirplaneMuzzle::SetMainMuzzleObject(const engine::Node& object) {
    CharacterBulletMuzzle = object.FindChild("HeadMuzzle");
}

void AirplaneMuzzle::SetElementMuzzleParent(const engine::Node& parent) {
    // A muzzle may still be in the middle of its last turn.
    for (const Handle<engine::Node>& muzzle : _elementMuzzle)
        if (muzzle) tween::Kill(*muzzle);
    _elementMuzzle.clear();
    for (const auto& child : parent.Children())
        if (child->Tag() == "Muzzle") _elementMuzzle.emplace_back(*child);
    // `TargetUpdate` walks both lists with one index, so they must be equally long.
    _targets.assign(_elementMuzzle.size(), nullptr);
}

Handle<Node> AirplaneMuzzle::GetMuzzle(int idx) const {
    return idx >= 0 && idx < std::ssize(_elementMuzzle) ? _elementMuzzle[idx] : nullptr;
}

void AirplaneMuzzle::SetElementTarget(int idx, Handle<engine::Node> target) {
    if (GetMuzzle(idx)) _targets[idx] = std::move(target);
}

void AirplaneMuzzle::TargetUpdate() {
    for (int i = 0; i < std::ssize(_targets); ++i) {
        engine::Node* muzzle = _elementMuzzle[i].Get();
        if (!muzzle) continue;
        const engine::Node* target = _targets[i].Get();
        float angle =
            target && target->IsActiveInHierarchy() ? HeadingTo(muzzle->Position(), target->Position()) : 0.0f;
        // A heading of 70 degrees stops at 45. Each turn lasts until the next update, so the
        // muzzle moves without a pause.
        tween::Rotate(*muzzle, std::clamp(angle, -kMaxAngle, kMaxAngle), kAimSeconds).SetEase(Ease::Linear);
        OnRetargeting.Raise(i, *muzzle);
    }
}
