#pragma once

#include <vector>

#include "engine/Core.h"

/// The ship's guns: the head muzzle, which points straight up, and the element muzzles, which keep
/// turning towards their targets within 45 degrees of that.
class AirplaneMuzzle : public engine::Component {
public:
    /// Asks for a target for an element muzzle (its index and node), ten times a second.
    engine::Signal<int, engine::Node&> OnRetargeting;
    engine::Handle<engine::Node> CharacterBulletMuzzle;

    void Init();
    /// Takes the child "HeadMuzzle" of `object` as the head muzzle.
    void SetMainMuzzleObject(const engine::Node& object);
    /// Takes the children of `parent` that are tagged "Muzzle" as the element muzzles.
    void SetElementMuzzleParent(const engine::Node& parent);

    const std::vector<engine::Handle<engine::Node>>& ElementMuzzles() const { return _elementMuzzle; }
    /// Empty when there is no such element muzzle.
    engine::Handle<engine::Node> GetMuzzle(int idx) const;
    /// In the world, from 0 up to 360 degrees.
    float GetMuzzleAngle(int idx) const { return GetMuzzle(idx)->Angle(); }

    /// The muzzle swings back to straight up while the target is inactive or gone.
    void SetElementTarget(int idx, engine::Handle<engine::Node> target);
    void TargetUpdate();

private:
    static constexpr float kAimSeconds = 0.1f;
    static constexpr float kMaxAngle = 45.0f;

    std::vector<engine::Handle<engine::Node>> _elementMuzzle;
    std::vector<engine::Handle<engine::Node>> _targets;
    engine::Subscription _aiming;
};
