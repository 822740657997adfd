/*
 * Maps the pointer through an on-screen image into a second camera's world, and a world point back
 * onto such an image. `Init` must run before the first raycast, which uses the handle it fetches.
 */
#include "battle/camera/CameraTextureRaycastHelper.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "screens/widgets/UiRaycaster.h"

using namespace engine;

namespace {

constexpr std::string_view kPictureTag = "SecondCameraTexture";

}  // namespace

void CameraTextureRaycastHelper::Init() {
    _rayCaster = Node().Get<UiRaycaster>();
    _rayCaster->Init();
}

std::optional<CameraTextureRaycastHelper::Hits> CameraTextureRaycastHelper::RaycastRawImageToCamera(
    const Camera& secondCamera) const {
    Vec2 pointer = Input::PointerPosition();
    for (const auto& graphic : _rayCaster->RaycastAll(pointer)) {
        const engine::Node& image = graphic->Node();
        if (image.Tag() != kPictureTag) continue;
        Vec2 pixel = image.ToLocal(Camera::Main()->ScreenToWorld(pointer)) - image.LocalRect().min;
        // The first tagged image decides, even if no collider lies under the point.
        return Physics::OverlapPoint(secondCamera.ScreenToWorld(pixel));
    }
    return std::nullopt;
}

Vec2 CameraTextureRaycastHelper::WorldToSecondCameraTextureLocalPoint(Vec2 world, const Camera& camera,
                                                                      const engine::Node& rect) {
    Vec2 size = rect.Size();
    // At a size of 200 by 100, viewport point (0.75, 0.5) lies (50, 0) from the anchored position.
    return camera.WorldToViewport(world) * size - size * 0.5f + rect.AnchoredPosition();
}
