#pragma once

#include "engine/Core.h"
#include "engine/ui/ScrollView.h"

/// Puts the scroll view on its node back to its start whenever it is hidden.
class DisableResetScrollRectComponent : public engine::Component {
private:
    void Awake() override {
        _scrollRect = Node().Get<engine::ScrollView>();
        _defaultAnchoredPosition = _scrollRect->Content().AnchoredPosition();
    }

    void OnDisable() override { _scrollRect->Content().SetAnchoredPosition(_defaultAnchoredPosition); }

    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Vec2 _defaultAnchoredPosition{0.0f};
};
