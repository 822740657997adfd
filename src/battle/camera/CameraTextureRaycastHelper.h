#pragma once

#include <optional>
#include <vector>

#include "engine/Core.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"

class UiRaycaster;

/// Converts between the world and an image on the screen that shows a second camera's picture.
/// The image is tagged "SecondCameraTexture", and is as many units large as the picture has pixels.
class CameraTextureRaycastHelper : public engine::Component {
public:
    using Hits = std::vector<engine::Handle<engine::Collider>>;

    /// Needs a `UiRaycaster` on the same node.
    void Init();

    /// What `secondCamera` shows under the pointer; nothing when the pointer is not on such an image.
    std::optional<Hits> RaycastRawImageToCamera(const engine::Camera& secondCamera) const;
    /// Where a point of the world shows on the image `rect`, in the space of the image's parent.
    static engine::Vec2 WorldToSecondCameraTextureLocalPoint(engine::Vec2 world, const engine::Camera& camera,
                                                             const engine::Node& rect);

private:
    engine::Handle<UiRaycaster> _rayCaster;
};
