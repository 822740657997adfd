#pragma once

#include <algorithm>

#include "engine/scene/Component.h"

namespace engine {

/// Fades and gates the widgets on its node and below it, without changing their own flags.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

    /// While false, the widgets keep their look and still stop the pointer, but do not answer it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

    /// While false, the pointer passes through. With `passesWhenClear` it also does at an alpha of 0.
    bool BlocksRaycasts() const { return _blocksRaycasts && !(_passesWhenClear && _alpha <= 0.0f); }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _passesWhenClear = false;

    ENGINE_FIELDS(Component, _alpha, _interactable, _blocksRaycasts, _passesWhenClear)
};

}  // namespace engine
