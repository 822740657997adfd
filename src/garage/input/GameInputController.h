#pragma once

#include <set>

#include "engine/Core.h"

namespace engine {
class Camera;
}

/// The kinds of thing that can be tapped. Each has a child with that tag and a collider on the layer "Touch".
namespace TouchTag {
inline const std::string kSupplyShip = "SupplyShip";
inline const std::string kMergeAirplane = "MergeAirplane";
inline const std::string kAnimal = "Animal";
inline const std::string kAirplane = "Airplane";
}  // namespace TouchTag

/// Turns a finger that comes down on the field, and not on a control, into exactly one event:
/// that of the first kind under it, in the order below.
class GameInputController : public engine::Component {
public:
    using PressEvent = engine::Signal<engine::Node&>;

    PressEvent OnPressedDownSupplyShip;
    PressEvent OnPressedDownMergeFighter;
    PressEvent OnPressedDownAnimal;
    PressEvent OnPressedDownAirplane;
    engine::Signal<> OnNotPressed;

    /// Adds a kind after all the others. `action` must live as long as this does.
    void AddInputOrder(std::string tag, const PressEvent& action);
    void SetInterectable(bool isInterectable) { _isInterectable = isInterectable; }
    /// A tap passes a disabled kind over. Each call needs an `EnableInput` of its own.
    void DisableInput(std::string tag);
    void EnableInput(const std::string& tag);
    /// What a tap on that place of the world would press; null for nothing.
    const engine::Node* ObjectAt(engine::Vec2 place) const { return HitAt(place).object; }

protected:
    void Awake() override;
    void Start() override;

private:
    struct Hit {
        engine::Node* object = nullptr;
        const PressEvent* action = nullptr;
    };

    Hit HitAt(engine::Vec2 place) const;
    void RouteTap();

    engine::Handle<engine::Camera> _mainCamera;
    std::vector<std::pair<std::string, const PressEvent*>> _inputOrder;
    std::multiset<std::string> _disableList;
    bool _isInterectable = true;
};
