#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Quad.h"

namespace engine {

namespace {

constexpr Rect kWhole{Vec2(0.0f), Vec2(1.0f)};

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {PointIn(rect, fractions.min), PointIn(rect, fractions.max)};
}

/// The picture shares an atlas page and cannot repeat, so it is cut at the seams into up to four quads.
void AddShifted(std::vector<Vertex>& vertices, const Rect& rect, const Rect& part, Vec2 offset, Color color) {
    for (Vec2 tile : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        Vec2 start = tile - glm::fract(offset);
        Rect piece{glm::max(part.min, start), glm::min(part.max, start + 1.0f)};
        if (piece.Size().x > 0.0f && piece.Size().y > 0.0f)
            AddQuad(vertices, PartOf(rect, piece), {piece.min - start, piece.max - start}, color);
    }
}

/// A fan from the centre, in eighths of a turn so that it reaches into the corners.
void AddSector(std::vector<Vertex>& vertices, const Rect& rect, float degrees, bool isClockwise, Color color) {
    constexpr float kEighth = 45.0f;
    auto add = [&](Vec2 uv) { vertices.push_back({PointIn(rect, uv), uv, color}); };
    auto addEdge = [&](float angle) {
        Vec2 direction = HeadingToDirection(isClockwise ? -angle : angle);
        add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (int eighth = 0; static_cast<float>(eighth) * kEighth < degrees; ++eighth) {
        const float from = static_cast<float>(eighth) * kEighth;
        add(Vec2(0.5f));
        addEdge(from);
        addEdge(std::min(from + kEighth, degrees));
    }
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // Written so that NaN, as from 0 of 0, reads as empty.
    _fillAmount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

void Image::OnDraw(Painter& painter, const Transform& transform, Color shade) {
    if (_fill != FillMethod::None && _fillAmount <= 0.0f) return;
    Paint paint{OwnColor() * shade, GetMaterial()};
    Rect rect = PictureRect();

    // Some hundred images are drawn in a frame, so their few vertices go where the last ones went.
    thread_local std::vector<Vertex> vertices;
    vertices.clear();
    if (_fill == FillMethod::Radial) {
        AddSector(vertices, rect, 360.0f * _fillAmount, !_fillReversed, paint.color);
    } else if (_sprite && _sprite.HasBorder()) {
        painter.DrawSliced(_sprite, transform, PartOf(rect, FilledPart()), paint, _borderScale);
        return;
    } else {
        AddShifted(vertices, rect, FilledPart(), _textureOffset, paint.color);
    }
    painter.DrawTriangles(_sprite, transform, vertices, paint.material);
}

bool Image::IsSolidAt(Vec2 worldPoint) const {
    if (_alphaHitThreshold <= 0.0f || !_sprite) return true;
    Rect picture = PictureRect();
    Vec2 point = Node().ToLocal(worldPoint);
    return picture.Contains(point) && _sprite.AlphaAt((point - picture.min) / picture.Size()) >= _alphaHitThreshold;
}

Rect Image::PictureRect() const {
    Rect rect = Node().LocalRect();
    if (!_preserveAspect || !_sprite) return rect;
    Vec2 ratio = rect.Size() / _sprite.Size();
    Vec2 half = _sprite.Size() * std::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart() const {
    Rect part = kWhole;
    if (_fill == FillMethod::None) return part;
    int axis = _fill == FillMethod::Horizontal ? 0 : 1;
    if (_fillReversed) {
        part.min[axis] = 1.0f - _fillAmount;
    } else {
        part.max[axis] = _fillAmount;
    }
    return part;
}

}  // namespace engine
