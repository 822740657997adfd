#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/draw/Painter.h"

namespace strips {

/// Keeps one frame's drawing, so that it can be measured first and then placed on a sheet.
class Recording final : public engine::Painter {
public:
    /// Nothing when nothing was drawn.
    const std::optional<engine::Rect>& Bounds() const { return _bounds; }
    void Replay(engine::Painter& painter, const engine::Transform& placement) const;

    void Draw(engine::Sprite sprite, const engine::Transform& transform, const engine::Rect& rect,
              const engine::Paint& paint) override;
    void DrawSliced(engine::Sprite sprite, const engine::Transform& transform, const engine::Rect& rect,
                    const engine::Paint& paint, float borderScale) override;
    void DrawTriangles(engine::Sprite sprite, const engine::Transform& transform,
                       std::span<const engine::Vertex> vertices, engine::Material material) override;

    // Rigs and effects have no text and no clipping.
    void DrawTriangles(const engine::Texture&, const engine::Transform&, std::span<const engine::Vertex>) override {}
    void PushClip(const engine::Rect&) override {}
    void PopClip() override {}
    engine::Rect VisibleRect() const override { return {engine::Vec2(-kReach), engine::Vec2(kReach)}; }
    float PixelsPerUnit() const override { return 1.0f; }
    engine::Vec2 SnapToPixel(engine::Vec2 worldPoint) const override { return worldPoint; }

private:
    static constexpr float kReach = 4000.0f;

    void Cover(const engine::Rect& rect);

    std::vector<std::function<void(engine::Painter&, const engine::Transform&)>> _steps;
    std::optional<engine::Rect> _bounds;
};

engine::Rect Union(const engine::Rect& a, const engine::Rect& b);

}  // namespace strips
