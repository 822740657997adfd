/*
 * Turns a sprite, a draw mode and the node's transform into calls to the painter. `Draw` works out
 * the flipped transform and the local rectangle once, draws the outline's shifted copies first,
 * and then the picture over them. `Bounds` uses the same transform and rectangle.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Quad.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// An outline is the picture's shape, shifted in this many directions behind it.
constexpr int kOutlineDirections = 12;

// Lays tiles from the rectangle's lower left corner, but only those that can be seen. It divides
// by the sprite's size, so `Draw` turns empty sprites away beforehand.
void DrawTiled(Painter& painter, Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint) {
    Vec2 tile = sprite.Size();
    // The visible part is given in the world, while tiles are counted in local units.
    Rect visible = transform.Inverse().Bounds(painter.VisibleRect());
    Vec2 first = glm::floor((glm::max(rect.min, visible.min) - rect.min) / tile);
    // With tiles 2 wide, a rectangle from 0 to 5 and a view from 3 to 10, `first` is 1 and `end`
    // is 3, so tiles 1 and 2 are drawn. When the two do not overlap, `end` is not above `first`
    // and nothing is drawn.
    Vec2 end = glm::ceil((glm::min(rect.max, visible.max) - rect.min) / tile);
    for (int y = ToInt(first.y); y < ToInt(end.y); ++y) {
        for (int x = ToInt(first.x); x < ToInt(end.x); ++x) {
            Rect part{rect.min + Vec2(x, y) * tile, glm::min(rect.min + Vec2(x + 1, y + 1) * tile, rect.max)};
            // The last tile there is cut to run from 4 to 5, and its `uv` ends at 0.5, so the
            // picture is cropped and not squeezed.
            painter.DrawTriangles(sprite, transform, Quad(part, {Vec2(0.0f), part.Size() / tile}, paint.color),
                                  paint.material);
        }
    }
}

}  // namespace

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite.Size());
}

void SpriteRenderer::SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
}

Rect SpriteRenderer::Bounds() const {
    // The outline's width is not counted in.
    return FlippedTransform().Bounds(LocalRect());
}

void SpriteRenderer::FetchForDrawing() const {
    FetchPastTwoLines(this, sizeof(SpriteRenderer));
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!_sprite) return;
    Transform transform = FlippedTransform();
    Paint paint = GetPaint();
    // Thousands are drawn in a frame, most of them plain pictures: the rectangle is read from the sprite
    // once for all the shapes of one, and a plain one goes to the painter without a detour.
    Rect rect = LocalRect();
    if (_outlineWidth > 0.0f) {
        // Takes on the paint's alpha, so that the rim fades together with the picture.
        Paint outline{_outlineColor.WithAlpha(_outlineColor.a * paint.color.a), Material::Silhouette};
        for (int i = 0; i < kOutlineDirections; ++i) {
            // The copies lie 30 degrees apart. The shift is made in local units, so it turns and
            // scales with the node.
            Vec2 shift = HeadingToDirection(i * 360.0f / kOutlineDirections) * _outlineWidth;
            DrawShape(painter, transform * Transform{.origin = shift}, rect, outline);
        }
    }
    if (_drawMode == DrawMode::Simple) return painter.Draw(_sprite, transform, rect, paint);
    DrawShape(painter, transform, rect, paint);
}

Rect SpriteRenderer::LocalRect() const {
    if (_drawMode == DrawMode::Simple) return _sprite.Bounds();
    Vec2 size = Size();
    Vec2 pivot = _sprite.Pivot();
    // Puts the pivot at 0: a width of 4 with a pivot of 0.25 runs from -1 to 3.
    return {-pivot * size, (1.0f - pivot) * size};
}

Transform SpriteRenderer::FlippedTransform() const {
    Transform transform = Node().WorldTransform();
    // Turning an axis around mirrors the picture about its pivot. Only this copy of the node's
    // transform changes.
    if (_flipX) transform.x = -transform.x;
    if (_flipY) transform.y = -transform.y;
    return transform;
}

void SpriteRenderer::DrawShape(Painter& painter, const Transform& transform, const Rect& rect,
                               const Paint& paint) const {
    switch (_drawMode) {
        case DrawMode::Simple: return painter.Draw(_sprite, transform, rect, paint);
        case DrawMode::Sliced: return painter.DrawSliced(_sprite, transform, rect, paint, 1.0f);
        case DrawMode::Tiled: return DrawTiled(painter, _sprite, transform, rect, paint);
    }
}

}  // namespace engine
