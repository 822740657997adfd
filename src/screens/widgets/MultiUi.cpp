/*
 * Remembers the graphics below a node with their colours, so that they can be tinted and restored
 * together.
 */
#include "screens/widgets/MultiUi.h"

void MultiUi::Init() {
    // A repeated `Init` starts over and takes the colours of that moment as the defaults.
    _childGraphics.clear();
    for (const auto& graphic : Node().FindAllInChildren<engine::Graphic>(engine::Search::All))
        _childGraphics.push_back({graphic, graphic->GetColor()});
}

void MultiUi::SetColorInChildren(engine::Color color) {
    // A graphic may have been destroyed since `Init`; its handle is then empty and is skipped.
    for (const Child& child : _childGraphics)
        if (child.graphic) child.graphic->SetTint(color);
}

void MultiUi::ResetColorInChildren() {
    for (const Child& child : _childGraphics)
        if (child.graphic) child.graphic->SetColor(child.defaultColor);
}
