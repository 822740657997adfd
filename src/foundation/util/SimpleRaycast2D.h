#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace Tovren::SimplePhysics2D {

/// Finds components on the colliders that a camera shows under the pointer, nearest first.
class SimpleRaycast2D {
public:
    template <class T>
    static engine::Handle<T> GetComponentMousePosition(const engine::Camera& camera) {
        for (const auto& hit : Hits(camera))
            if (engine::Handle<T> found = hit->Node().Get<T>()) return found;
        return {};
    }

    /// Only the first hit with that tag is asked.
    template <class T>
    static engine::Handle<T> GetComponentMousePositionOfTag(const engine::Camera& camera, std::string_view tag) {
        for (const auto& hit : Hits(camera))
            if (hit->Node().Tag() == tag) return hit->Node().Get<T>();
        return {};
    }

    /// Nothing when no collider is there at all.
    template <class T>
    static std::optional<std::vector<engine::Handle<T>>> GetComponentsMousePosition(const engine::Camera& camera) {
        auto hits = Hits(camera);
        if (hits.empty()) return std::nullopt;
        std::vector<engine::Handle<T>> components;
        for (const auto& hit : hits)
            if (engine::Handle<T> found = hit->Node().Get<T>()) components.push_back(found);
        return components;
    }

private:
    static std::vector<engine::Handle<engine::Collider>> Hits(const engine::Camera& camera) {
        return engine::Physics::OverlapPoint(camera.ScreenToWorld(engine::Input::PointerPosition()));
    }
};

}  // namespace Tovren::SimplePhysics2D
