/*
 * Answers what lies under a point of the screen by asking the canvases in turn, and hands each
 * frame's input to one shared PointerRouter. The hover test and the wheel use the same ray-cast,
 * so they agree on what is in front.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace engine::Pointer {

std::vector<Handle<Graphic>> Raycast(Vec2 screenPoint) {
    std::vector<Handle<Graphic>> hits;
    for (const Canvas* canvas : Canvas::PointerOrder())
        for (Handle<Graphic>& hit : canvas->Raycast(screenPoint)) hits.push_back(std::move(hit));
    return hits;
}

bool IsOverUi(Vec2 screenPoint) {
    return !Raycast(screenPoint).empty();
}

bool IsOverUi() {
    return IsOverUi(Input::PointerPosition());
}

bool OfferWheel(Vec2 screenPoint, float notches) {
    std::vector<Handle<Graphic>> hits = Raycast(screenPoint);
    // Only the frontmost hit counts, so a graphic outside the scroll view that covers it keeps the
    // wheel from it.
    Handle<ScrollView> view = hits.empty() ? nullptr : hits.front()->Node().FindInParents<ScrollView>();
    if (!view || !view->IsResponsive()) return false;
    view->Turn(notches);
    return true;
}

void Update() {
    Global<PointerRouter>().Update();
}

}  // namespace engine::Pointer
