/*
 * Collects the layers below its node at the start and can measure their loop from the first two in
 * a given list.
 */
#include "screens/widgets/scenery/BackgroundView.h"

void BackgroundView::Start() {
    _backgrounds = Node().FindAllInChildren<Background>();
}

void BackgroundView::SetScrollY(const std::vector<engine::Handle<Background>>& backgrounds) {
    if (backgrounds.size() < 2) return;
    // The sign follows the list's order: heights of 0 and 500 give 500, the reverse gives -500.
    float distance = backgrounds[1]->Node().AnchoredPosition().y - backgrounds[0]->Node().AnchoredPosition().y;
    for (const auto& layer : backgrounds)
        if (layer->IsAutoScrollY) layer->ScrollY = distance;
}
