/*
 * Fills and empties a tube and makes its element bob. The held element and the looping sequence
 * belong together: filling clears the old pair first, and the bobbing has to be started separately
 * once an element is in.
 */
#include "battle/ship/parts/ElementGlassTube.h"

using namespace engine;

namespace {

constexpr float kBobLow = 2.0f;
constexpr float kBobHigh = 5.0f;
constexpr float kBobSeconds = 1.0f;

}  // namespace

Handle<Element> ElementGlassTube::InstantiateElement(const Template& prefab, const ElementData* data) {
    DestroyElement();
    Element = prefab.Instantiate<::Element>(&Node());
    Element->Data = data;
    return Element;
}

void ElementGlassTube::DestroyElement() {
    if (!Element) return;
    // The sequence moves the element's node, so it has to stop before that node goes.
    KillAnimation();
    Element->Node().Destroy();
    Element = nullptr;
}

void ElementGlassTube::PlayElementAnimation() {
    if (!Element) return;
    KillAnimation();
    engine::Node& element = Element->Node();
    // Starting at the low end makes each loop finish where it began, at 2, so nothing jumps.
    element.SetLocalPosition({0.0f, kBobLow});
    // In the tube's space: steps taken in the world would throw it out of a ship that is shrinking.
    _elementAnimationSequence = Sequence(*this)
                                    .Append(tween::LocalMoveY(element, kBobHigh, kBobSeconds))
                                    .Append(tween::LocalMoveY(element, kBobLow, kBobSeconds));
    _elementAnimationSequence.SetLoops(Tween::kForever);
}

void ElementGlassTube::KillAnimation() {
    _elementAnimationSequence.Kill();
}
