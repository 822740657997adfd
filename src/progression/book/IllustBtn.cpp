/*
 * Passes the node's button clicks on to `OnClick` and keeps its image, which the sprite and colour
 * setters need.
 */
#include "progression/book/IllustBtn.h"

void IllustBtn::Init() {
    DefaultElement::Init();
    Node().Get<engine::Button>()->OnClick.Forward(*this, OnClick);
    _img = Node().Get<engine::Image>();
}
