#pragma once

#include <algorithm>
#include <vector>

#include "foundation/framework/ObjectPooling.h"

/// The rows of a list, one for each entry of an inventory. A row stays with its entry, badge and all.
template <class Row>
class InventoryRows : public engine::Lifetime {
public:
    /// A row was clicked.
    engine::Signal<Row&> OnClickRow;

    InventoryRows(engine::Node& content, engine::Template prefab) : _pool(content, prefab) {
        _pool.OnCreateInstance.Connect(*this, [this](Row& row) {
            row.Init();
            row.OnClickInventoryBtn.Connect(*this, [this, &row] { OnClickRow.Raise(row); });
        });
    }

    int Count() const { return static_cast<int>(_byEntry.size()); }
    Row& At(int inventoryIndex) const { return *_byEntry.at(inventoryIndex); }
    /// As the latest `Sort` left them, with newer rows at the end.
    const std::vector<engine::Handle<Row>>& InDisplayOrder() const { return _displayed; }

    void Resize(int count) {
        while (Count() > count) Remove(Count() - 1);
        while (Count() < count) {
            const engine::Handle<Row> row = _pool.Rent();
            row->InventoryIndex = Count();
            row->Node().SetAsLastSibling();
            _byEntry.push_back(row);
            _displayed.push_back(row);
        }
    }

    /// The rows of later entries move down by one, as those entries do.
    void Remove(int inventoryIndex) {
        const engine::Handle<Row> row = _byEntry.at(inventoryIndex);
        _byEntry.erase(_byEntry.begin() + inventoryIndex);
        std::erase(_displayed, row);
        _pool.Return(*row);
        for (int i = inventoryIndex; i < Count(); ++i) At(i).InventoryIndex = i;
    }

    /// `precedes` compares two inventory indexes.
    template <class Precedes>
    void Sort(Precedes precedes) {
        std::ranges::stable_sort(_displayed, precedes, [](const auto& row) { return row->InventoryIndex; });
        for (int place = 0; place < Count(); ++place) _displayed[place]->Node().SetSiblingIndex(place);
    }

private:
    ObjectPooling<Row> _pool;
    std::vector<engine::Handle<Row>> _byEntry;
    std::vector<engine::Handle<Row>> _displayed;
};
