/*
 * Decides whether a handler may answer, and converts screen points through its canvas.
 */
#include "engine/ui/pointer/PointerHandler.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool PointerHandler::IsResponsive() const {
    // One enabled group that is not interactable, at any height, is enough to silence the handler.
    for (const engine::Node* node = &Node(); node; node = node->Parent())
        if (Handle<CanvasGroup> group = node->Get<CanvasGroup>();
            group && group->IsEnabled() && !group->IsInteractable())
            return false;
    return IsLive();
}

// A canvas must be found from this handler's node upwards.
Vec2 PointerHandler::ToLocal(const engine::Node& node, Vec2 screenPoint) const {
    return node.ToLocal(Node().FindInParents<Canvas>()->ScreenToWorld(screenPoint));
}

}  // namespace engine
