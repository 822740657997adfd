/*
 * Changes a component's place in the drawing order, or whether it is left out, and calls
 * `NoteDrawingChange` only when a value really differs.
 */
#include "engine/draw/Renderer.h"

namespace engine {

void Sortable::SetSorting(SortingLayer layer, int order) {
    // `SetOrder` and the overload by name end here too.
    if (layer == _sortingLayer && order == _order) return;
    _sortingLayer = layer;
    _order = order;
    NoteDrawingChange();
}

void Sortable::SetSorting(std::string_view layer, int order) {
    std::optional<SortingLayer> parsed = ParseEnum<SortingLayer>(layer);
    if (!parsed) throw Error("there is no sorting layer " + std::string(layer));
    SetSorting(*parsed, order);
}

void Renderer::SetDrawsNothing(bool drawsNothing) {
    if (drawsNothing == _drawsNothing) return;
    _drawsNothing = drawsNothing;
    NoteDrawingChange();
}

}  // namespace engine
