#include "engine/draw/Renderer.h"

namespace engine {

void Sortable::SetSorting(SortingLayer layer, int order) {
    _sortingLayer = layer;
    _order = order;
}

void Sortable::SetSorting(std::string_view layer, int order) {
    std::optional<SortingLayer> parsed = ParseEnum<SortingLayer>(layer);
    if (!parsed) throw Error("there is no sorting layer " + std::string(layer));
    SetSorting(*parsed, order);
}

}  // namespace engine
