#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Insets.h"
#include "engine/scene/Node.h"
#include "engine/ui/Alignment.h"

namespace engine {

/// Arranges the node's active children, which it anchors to the top left corner. It does so at the
/// end of a frame in which they came, went or changed size or order, or its own size changed.
class Layout : public Component {
public:
    /// For the frame loop.
    static void UpdateAll();
    /// Arranges this node and those below it without waiting, even inside a hidden screen.
    static void RebuildNow(engine::Node& root);
    void RebuildNow() { RebuildNow(Node()); }

protected:
    virtual void Arrange() = 0;
    /// Changes whenever what is arranged does.
    virtual unsigned Revision() const;

    std::vector<engine::Node*> ActiveChildren() const;
    /// The room inside the padding.
    Vec2 InnerSize() const { return Node().Size() - _padding.Total(); }
    /// Resizes the node around content of that size, along the axes that are set to fit.
    void FitTo(Vec2 contentSize);
    /// `offset` runs right and down from the padding's top left corner to the child's.
    void Place(engine::Node& child, Vec2 offset, Vec2 size) const;
    /// The offset at which something of that size is aligned.
    Vec2 AlignedOffset(Vec2 size) const { return (InnerSize() - size) * SpareRoomBefore(_alignment); }
    bool FitsWidth() const { return _fitWidth; }

private:
    struct Inputs {
        unsigned revision = 0;
        Vec2 size{0.0f};

        bool operator==(const Inputs&) const = default;
    };

    static void Settle(const std::vector<Handle<Layout>>& layouts);

    void OnEnable() override;
    void OnDisable() override;
    bool ArrangeIfStale();

    Insets _padding;
    Alignment _alignment = Alignment::Top;
    bool _fitWidth = false;
    bool _fitHeight = false;
    std::optional<Inputs> _arrangedFor;

    ENGINE_FIELDS(Component, _padding, _alignment, _fitWidth, _fitHeight)
};

/// Children in a line. With `stretch` they fill its breadth, and with `share` they divide its length.
class LineLayout : public Layout {
protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Arrange() override;

    int _axis;
    float _spacing = 0.0f;
    bool _stretch = false;
    bool _share = false;

    ENGINE_FIELDS(Layout, _spacing, _stretch, _share)
};

/// From left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row by row. Without a number of `columns` it takes as many as fit.
class GridLayout : public Layout {
private:
    void Arrange() override;

    Vec2 _cellSize{100.0f};
    Vec2 _spacing{0.0f};
    int _columns = 0;

    ENGINE_FIELDS(Layout, _cellSize, _spacing, _columns)
};

/// Fits the node to the text of its own label instead of to children.
class LabelFitter : public Layout {
private:
    void Arrange() override;
    unsigned Revision() const override;
};

}  // namespace engine
