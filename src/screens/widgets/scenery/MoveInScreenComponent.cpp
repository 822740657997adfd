/*
 * Drifts a node in a straight line from a random first direction and turns it back at the screen's
 * edges. BounceAt changes only the direction, so a bounce shows in the next frame's step.
 */
#include "screens/widgets/scenery/MoveInScreenComponent.h"

#include "engine/input/Input.h"

void MoveInScreenComponent::Start() {
    _dir = engine::Rotated({1.0f, 0.0f}, static_cast<float>(engine::Random().Range(0, 360)));
}

void MoveInScreenComponent::Update() {
    engine::Vec2 position = Node().Position() + _dir * kStepPerFrame;
    BounceAt(position);
    Node().SetPosition(position);
}

void MoveInScreenComponent::BounceAt(engine::Vec2 position) {
    const engine::Vec2 bounds = engine::kScreenSize * 0.5f + kMargin;
    for (engine::Vec2 inward : {engine::Vec2(1, 0), engine::Vec2(0, -1), engine::Vec2(0, 1), engine::Vec2(-1, 0)}) {
        // For the right edge `inward` is (-1, 0), and the test comes down to x >= bounds.x.
        bool isBeyond = -glm::dot(position, inward) >= glm::dot(bounds, glm::abs(inward));
        // Bouncing off an edge that it is already coming back from would keep it outside for good.
        if (isBeyond && glm::dot(_dir, inward) < 0.0f) {
            // At the right edge a direction of (0.6, 0.8) becomes (-0.6, 0.8).
            _dir = glm::reflect(glm::normalize(_dir), inward);
            // One edge is handled a frame, so in a corner the other has its turn in the next.
            return;
        }
    }
}
