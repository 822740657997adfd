#pragma once

#include <string_view>

#include "engine/Core.h"
#include "engine/draw/rig/RigRenderer.h"

/// Walks a seated animal about the ship. Selected, it grows and waits for a tap; it then walks to
/// the tapped piece of furniture and takes that piece's pose, or to the tapped point and floats.
class AnimalController : public engine::Component {
public:
    enum class AnimalState { Idle, Walk, Swimming, Jump };

    /// The acting code of a target that is not furniture.
    static constexpr int kFloatActingCode = -2;

    /// The size of the walking area around the ship's origin.
    engine::Vec2 SpaceSize{300.0f};
    /// Stands for a tapped point while the animal walks there.
    engine::Handle<engine::Node> AnimalMoveTransform;

    void Init();

    AnimalState State() const { return _state; }
    /// A state that has no clip leaves the running one.
    void SetState(AnimalState state);
    void Stop() { SetState(AnimalState::Idle); }
    void SetSkin(std::string_view name);
    /// An acting code of 0 or more is the state to take on arrival.
    void SetTarget(engine::Node& target, int actingCode);

    void SelectAnimal();
    /// Takes no more commands. The animal stays large until it next arrives somewhere.
    void DisableSelect() { _isSelect = false; }
    engine::Tween Expand();
    engine::Tween Contract();
    /// Forgets selection and walk, and stands at its normal size: for an animal that takes a seat.
    void Settle();

private:
    void Update() override;
    void AwaitCommand();
    void WalkToPointer();
    void Arrive();
    engine::Tween ScaleTo(float size);
    engine::Rect Space() const;
    bool IsInSpace() const;
    bool LeadsFurtherOut(engine::Vec2 step) const;

    engine::Handle<engine::Node> _targetTransform;
    engine::Handle<engine::RigRenderer> _animation;
    AnimalState _state = AnimalState::Idle;
    engine::Subscription _selectUpdateDisposable;
    bool _isSelect = false;
    bool _isExpand = false;
    /// World units a frame.
    float _animalSpeed = 0.0f;
    int _actingCode = 0;
};
