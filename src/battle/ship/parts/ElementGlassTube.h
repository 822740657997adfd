#pragma once

#include "battle/ship/parts/Element.h"

/// One tube on the ship or on the element screen. It is empty or holds one bobbing element.
class ElementGlassTube : public engine::Component {
public:
    engine::Handle<::Element> Element;
    /// The slot's number on the element screen.
    int GlassTubeIndex = 0;

    engine::Vec2 AnchoredPos() const { return Node().AnchoredPosition(); }
    void SetAnchoredPos(engine::Vec2 position) { Node().SetAnchoredPosition(position); }

    /// Replaces what it holds by a copy of `prefab`. `data` must outlive the copy.
    engine::Handle<::Element> InstantiateElement(const engine::Template& prefab, const ElementData* data);
    void DestroyElement();

    void PlayElementAnimation();
    /// The element stays where it is.
    void KillAnimation();

private:
    engine::Sequence _elementAnimationSequence;
};
