#pragma once

#include "engine/Core.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

/// Marks the chapter select scene's interface.
class MainCanvas : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> MainCanvasGroup;
    engine::Handle<engine::Node> MainCanvasRectTransform;

private:
    void Awake() override { MainCanvasRectTransform = Node(); }

    ENGINE_FIELDS(engine::Component, MainCanvasGroup)
};

/// Makes its node as large, in world units, as what the main camera shows.
class MainSpaceBaseView : public engine::Component {
private:
    void Awake() override { Node().SetSizeDelta(engine::Camera::Main()->ScreenToWorld(engine::kScreenSize) * 2.0f); }
};
