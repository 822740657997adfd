/*
 * Tests a click on the covering button against the physics objects under the pointer, and either
 * ignores it or reports it and hides the view.
 */
#include "screens/views/DisableView.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

engine::Task<> DisableView::Init() {
    _btnElements.InitViewElement(Node());
    _btnElements.GetElement("Button/Disable")->OnClick.Connect(*this, &DisableView::HandleClick);
    co_return;
}

void DisableView::HandleClick() {
    // The overlap test works in world coordinates, while the pointer is given in screen ones.
    const engine::Vec2 point = engine::Camera::Main()->ScreenToWorld(engine::Input::PointerPosition());
    for (const auto& hit : engine::Physics::OverlapPoint(point))
        if (hit->Node().Tag() == "Airplane") return;
    // Listeners run while the view is still active.
    OnClickDisableBtn.Raise();
    Node().SetActive(false);
}
