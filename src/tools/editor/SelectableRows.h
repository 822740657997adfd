#pragma once

#include <utility>
#include <vector>

#include "engine/Core.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

/// The rows of one of the editor's lists, in the order they were made. At most one is selected, and green.
template <class Row>
class SelectableRows {
public:
    using Paint = void (Row::*)(engine::Color);

    /// `restingColor` is for a row that has lost the selection.
    SelectableRows(Paint paint, engine::Color restingColor) : _paint(paint), _restingColor(restingColor) {}

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    int Count() const { return static_cast<int>(_rows.size()); }
    engine::Handle<Row> Selected() const { return _selected; }

    /// `onClick` selects the row. The list must live as long as `owner`.
    void Add(const engine::Lifetime& owner, Row& row, const engine::Signal<>& onClick) {
        _rows.emplace_back(row);
        onClick.Connect(owner, [this, &row] { Select(row); });
    }

    /// Gives the row, which lasts to the end of the frame; empty when none was selected.
    engine::Handle<Row> DestroySelected() {
        engine::Handle<Row> row = std::exchange(_selected, nullptr);
        if (!row) return {};
        std::erase(_rows, row);
        row->Node().Destroy();
        return row;
    }

    /// Makes the rows clear that are not strictly between those heights above the top of the view.
    void ShowOnlyBetween(float low, float high, engine::Vec2 contentPosition) const {
        for (const engine::Handle<Row>& row : _rows) {
            const float y = row->AnchorPosition().y;
            row->SetAlpha(y > low - contentPosition.y && y < high - contentPosition.y ? 1.0f : 0.0f);
        }
    }

    /// A new row goes to the end, which is usually out of sight.
    void RevealLast(engine::ScrollView& view) const {
        engine::Layout::RebuildNow(view.Node());
        view.Reveal(_rows.back()->Node());
    }

private:
    static constexpr engine::Color kSelectedColor = engine::Color::Rgb(0x00ff00);

    void Select(Row& row) {
        if (_selected) ((*_selected).*_paint)(_restingColor);
        _selected = row;
        (row.*_paint)(kSelectedColor);
    }

    Paint _paint;
    engine::Color _restingColor;
    std::vector<engine::Handle<Row>> _rows;
    engine::Handle<Row> _selected;
};
