/*
 * Runs stale layouts in passes until one pass changes nothing, because arranging a node can resize
 * another layout's node. A layout is stale when its revision or its node's size differs from what
 * it was last arranged for. Lines and grids first measure their content, then let FitTo resize the
 * node, and only then place the children, since alignment reads the new size.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/LiveSet.h"

namespace engine {

namespace {

/// Nested layouts resize each other, one level in each pass.
constexpr int kMostPasses = 8;
/// A column that fits exactly must not be lost to rounding.
constexpr float kRounding = 0.001f;

}  // namespace

void Layout::UpdateAll() {
    Settle(LiveSet<Layout>::Members());
}

void Layout::RebuildNow(engine::Node& root) {
    std::vector<Handle<Layout>> layouts = root.FindAllInChildren<Layout>();
    std::erase_if(layouts, [](const Handle<Layout>& each) { return !each->IsEnabled(); });
    for (const Handle<Layout>& layout : layouts) layout->_arrangedFor.reset();
    Settle(layouts);
}

void Layout::Settle(const std::vector<Handle<Layout>>& layouts) {
    bool hasChanged = true;
    // Layouts that keep undoing each other stop at the limit instead of hanging the frame.
    for (int pass = 0; hasChanged && pass < kMostPasses; ++pass) {
        hasChanged = false;
        // The operator does not short-circuit, so every layout gets its turn even after one has
        // changed.
        for (const Handle<Layout>& layout : layouts) hasChanged |= layout->ArrangeIfStale();
    }
}

unsigned Layout::Revision() const {
    return Node().ChildRevision();
}

std::vector<Node*> Layout::ActiveChildren() const {
    std::vector<engine::Node*> children;
    for (const auto& child : Node().Children())
        if (child->IsActive()) children.push_back(child.get());
    return children;
}

void Layout::FitTo(Vec2 contentSize) {
    Vec2 size = Node().Size();
    Vec2 fitted = contentSize + _padding.Total();
    if (_fitWidth || _fitHeight) Node().SetSize({_fitWidth ? fitted.x : size.x, _fitHeight ? fitted.y : size.y});
}

void Layout::Place(engine::Node& child, Vec2 offset, Vec2 size) const {
    constexpr Vec2 kTopLeft{0.0f, 1.0f};
    child.SetAnchors(kTopLeft, kTopLeft);
    child.SetSizeDelta(size);
    // The position is that of the child's pivot, with y growing upward. With 10 of padding, an
    // offset of 20, 20, a size of 100, 40 and a central pivot it is 80, -50.
    child.SetAnchoredPosition({_padding.leftBottom.x + offset.x + size.x * child.Pivot().x,
                               -(_padding.rightTop.y + offset.y + size.y * (1.0f - child.Pivot().y))});
}

void Layout::OnEnable() {
    _arrangedFor.reset();
    LiveSet<Layout>::Add(*this);
}

void Layout::OnDisable() {
    LiveSet<Layout>::Remove(*this);
}

bool Layout::ArrangeIfStale() {
    if (_arrangedFor == Inputs{Revision(), Node().Size()}) return false;
    Arrange();
    // Read again, because Arrange may have changed both values; the earlier ones would make the
    // layout look stale in the next pass.
    _arrangedFor = Inputs{Revision(), Node().Size()};
    return true;
}

void LineLayout::Arrange() {
    int across = 1 - _axis;
    std::vector<engine::Node*> children = ActiveChildren();
    // Three children at a spacing of 10 have gaps of 20; without children the -1 becomes 0.
    float gaps = _spacing * std::max<float>(std::ssize(children) - 1, 0);

    std::vector<Vec2> sizes;
    Vec2 total(0.0f);
    total[_axis] = gaps;
    for (const engine::Node* child : children) {
        Vec2 size = child->Size();
        if (_stretch) size[across] = InnerSize()[across];
        // A length of 320 with gaps of 20 gives three children 100 each.
        if (_share) size[_axis] = (InnerSize()[_axis] - gaps) / children.size();
        total[_axis] += size[_axis];
        total[across] = std::max(total[across], size[across]);
        sizes.push_back(size);
    }
    FitTo(total);

    float along = AlignedOffset(total)[_axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Across the line each child is aligned by itself; along it the line is aligned as one
        // block.
        Vec2 offset = AlignedOffset(sizes[i]);
        offset[_axis] = along;
        Place(*children[i], offset, sizes[i]);
        along += sizes[i][_axis] + _spacing;
    }
}

void GridLayout::Arrange() {
    std::vector<engine::Node*> children = ActiveChildren();
    int count = static_cast<int>(children.size());
    Vec2 pitch = _cellSize + _spacing;
    // The last column needs no spacing after it, so one is added to the width: 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3. At least one column keeps the division below
    // valid.
    int columns = _columns > 0 ? _columns : std::max(ToInt((InnerSize().x + _spacing.x) / pitch.x + kRounding), 1);
    // Rounds up: 7 children in 3 columns take 3 rows.
    int rows = (count + columns - 1) / columns;

    // Without children there are no rows, and the clamp stops the spacing from making the height
    // negative.
    Vec2 total = glm::max(pitch * Vec2(columns, rows) - _spacing, 0.0f);
    FitTo(total);
    for (int i = 0; i < count; ++i)
        Place(*children[i], AlignedOffset(total) + pitch * Vec2(i % columns, i / columns), _cellSize);
}

void LabelFitter::Arrange() {
    // If the width is fitted too, the text is measured unwrapped; otherwise it wraps to the node's
    // present width.
    if (Handle<Label> label = Node().Get<Label>()) FitTo(label->PreferredSize(FitsWidth() ? 0.0f : Node().Size().x));
}

unsigned LabelFitter::Revision() const {
    Handle<Label> label = Node().Get<Label>();
    return label ? label->Revision() : 0;
}

}  // namespace engine
