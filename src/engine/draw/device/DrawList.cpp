#include "engine/draw/device/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/draw/Quad.h"
#include "engine/draw/device/Atlases.h"
#include "engine/draw/device/Luminance.h"

namespace engine {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

Rect Snapped(const Rect& rect) {
    return {glm::round(rect.min), glm::round(rect.max)};
}

/// Written so that NaN gives 0.
float Saturate(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

SDL_Color DeviceColor(Color color, Material material) {
    if (material == Material::Grey) color.r = color.g = color.b = Luminance(color.r, color.g, color.b);
    float alpha = Saturate(color.a) * 255.0f;
    auto channel = [alpha](float value) { return static_cast<Uint8>(std::floor(Saturate(value) * alpha + 0.5f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(material == Material::Additive ? 0 : 1)};
}

PageLook LookOf(Material material) {
    if (material == Material::Grey) return PageLook::Grey;
    return material == Material::Silhouette ? PageLook::Silhouette : PageLook::Colored;
}

}  // namespace

void DrawList::SetView(const Rect& world, const Rect& pixels) {
    Vec2 scale = pixels.Size() / world.Size();
    Vec2 origin = pixels.min - world.min * scale;
    _toPixels = {{scale.x, 0.0f}, {0.0f, -scale.y}, {origin.x, _targetSize.y - origin.y}};
    _clips = {Intersection(Snapped(_toPixels.Bounds(world)), {Vec2(0.0f), _targetSize})};
}

void DrawList::Draw(Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint) {
    if (paint.color.a > 0.0f) DrawTriangles(sprite, transform, Quad(rect, kWholePicture, paint.color), paint.material);
}

void DrawList::DrawSliced(Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint,
                          float borderScale) {
    if (!sprite || paint.color.a <= 0.0f) return Draw(sprite, transform, rect, paint);

    const Sprite::Data& data = *sprite.GetData();
    Vec2 room = glm::max(rect.Size(), 0.0f);
    Vec2 borders = glm::max(data.lowBorder + data.highBorder, std::numeric_limits<float>::epsilon());
    Vec2 scale = glm::min(room / borders, borderScale);
    std::array edges{rect.min, rect.min + data.lowBorder * scale, rect.max - data.highBorder * scale, rect.max};
    std::array uvs{Vec2(0.0f), data.lowBorder / data.size, 1.0f - data.highBorder / data.size, Vec2(1.0f)};

    std::array<Vertex, std::size_t{9} * 6> vertices;
    auto* end = vertices.begin();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect slice{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            Rect sliceUvs{{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}};
            if (slice.Size().x > 0.0f && slice.Size().y > 0.0f)
                end = std::ranges::copy(Quad(slice, sliceUvs, paint.color), end).out;
        }
    }
    DrawTriangles(sprite, transform, {vertices.begin(), end}, paint.material);
}

void DrawList::DrawTriangles(Sprite sprite, const Transform& transform, std::span<const Vertex> vertices,
                             Material material) {
    if (!sprite) return Add({}, kWholePicture, transform, vertices, material);

    AtlasPage* page = sprite.GetData()->page;
    auto [x, y, width, height] = sprite.GetData()->pixels;
    Rect uvs{Vec2(x, y + height) / page->Size(), Vec2(x + width, y) / page->Size()};
    Add({.page = page, .look = LookOf(material)}, uvs, transform, vertices, material);
}

void DrawList::DrawTriangles(const Texture& texture, const Transform& transform, std::span<const Vertex> vertices) {
    Add({.texture = texture}, {{0.0f, 1.0f}, {1.0f, 0.0f}}, transform, vertices, Material::Normal);
}

void DrawList::PushClip(const Rect& worldRect) {
    _clips.push_back(Intersection(_clips.back(), Snapped(_toPixels.Bounds(worldRect))));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::Add(Batch::State state, const Rect& uvs, const Transform& transform, std::span<const Vertex> vertices,
                   Material material) {
    Transform toPixels = _toPixels * transform;
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    _shape.clear();
    for (const Vertex& vertex : vertices.first(vertices.size() / 3 * 3)) {
        Vec2 position = toPixels.Point(vertex.position);
        if (!std::isfinite(position.x + position.y)) return;
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
        // SDL refuses a whole batch over one coordinate outside the texture.
        Vec2 uv = uvs.min + uvs.Size() * vertex.uv;
        _shape.push_back(
            {{position.x, position.y}, DeviceColor(vertex.color, material), {Saturate(uv.x), Saturate(uv.y)}});
    }

    Rect seen = Intersection(bounds, _clips.back());
    if (seen.Size().x <= 0.0f || seen.Size().y <= 0.0f) return;
    // A shape that its clip does not cut can share a batch with those outside the clip.
    state.clip = seen == Intersection(bounds, _clips.front()) ? _clips.front() : _clips.back();
    std::vector<SDL_Vertex>& batch = BatchFor(state, seen).vertices;
    batch.insert(batch.end(), _shape.begin(), _shape.end());
}

Batch& DrawList::BatchFor(const Batch::State& state, const Rect& pixels) {
    auto zoneOf = [this](Vec2 pixel) { return glm::min(glm::ivec2(pixel / _targetSize * float{kZones}), kZones - 1); };
    glm::ivec2 first = zoneOf(pixels.min);
    glm::ivec2 last = zoneOf(pixels.max);

    int index = 0;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) index = std::max(index, _topBatch[y][x]);
    while (index < std::ssize(_batches) && _batches[index].state != state) ++index;
    if (index == std::ssize(_batches)) _batches.push_back({state});

    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) _topBatch[y][x] = index;
    return _batches[index];
}

}  // namespace engine
