#include "engine/draw/device/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/draw/Lanes.h"
#include "engine/draw/Quad.h"
#include "engine/draw/device/Atlases.h"
#include "engine/draw/device/Luminance.h"

namespace engine {
namespace {

/// Inlined: a shape takes several, and a call costs as much as the work.
[[gnu::always_inline]] inline Rect Intersection(const Rect& a, const Rect& b) {
    Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

Rect Snapped(const Rect& rect) {
    return {glm::round(rect.min), glm::round(rect.max)};
}

/// Written so that NaN gives 0. Texture coordinates go through it too, since SDL refuses a whole
/// batch over one of them outside the texture.
float Saturate(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

/// The colour as the device takes it. Inlined where particles convert theirs, each its own.
[[gnu::always_inline]] inline SDL_Color ToDevice(Color color, Material material) {
    if (material == Material::Grey) color.r = color.g = color.b = Luminance(color.r, color.g, color.b);
    float alpha = Saturate(color.a) * 255.0f;
    // The channels at once.
    const __m128 channels = _mm_set_ps(material == Material::Additive ? 0.0f : 1.0f, color.b, color.g, color.r);
    const __m128 saturated = Saturated(channels);
    // Rounds half up. The sum is never negative, so cutting off its fraction gives its floor; it is at most
    // 255.5, so each fits in its byte.
    const __m128i rounded = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(saturated, _mm_set1_ps(alpha)), _mm_set1_ps(0.5f)));
    const __m128i words = _mm_packs_epi32(rounded, rounded);
    return std::bit_cast<SDL_Color>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

/// A call elsewhere, where most colours have been converted already and the code around stays small.
[[gnu::noinline]] SDL_Color DeviceColor(Color color, Material material) {
    return ToDevice(color, material);
}

PageLook LookOf(Material material) {
    if (material == Material::Grey) return PageLook::Grey;
    return material == Material::Silhouette ? PageLook::Silhouette : PageLook::Colored;
}

/// Whether a batch takes shapes from `source` under `clip`: the states' own comparison with the clip
/// put in, without making a state for each shape. Inlined, since most shapes ask it once.
[[gnu::always_inline]] inline bool Takes(const Batch& batch, const Batch::State& source, const Rect& clip) {
    return batch.state.page == source.page && batch.state.look == source.look &&
           batch.state.texture == source.texture && batch.state.clip == clip;
}

/// Places the slices of a sliced picture, each corner once, as the vertices that share it would be, and
/// keeps their bounds.
struct SlicePlacer {
    __m128 least = _mm_set1_ps(std::numeric_limits<float>::max());
    __m128 most = _mm_set1_ps(std::numeric_limits<float>::lowest());

    /// Writes the corners of `slice` under `toPixels` to `out`, showing the part `uv` of the page; false
    /// where one of them is not finite.
    [[gnu::always_inline]] bool Place(const ProductLanes& toPixels, const Rect& slice, __m128 uv, SDL_Color color,
                                      SDL_Vertex* out) {
        const CornerLanes placed = CornersUnder(toPixels, slice);
        // Each corner's x + y, which is finite only where both are.
        const __m128 sums = _mm_add_ps(_mm_shuffle_ps(placed.lower, placed.upper, _MM_SHUFFLE(2, 0, 2, 0)),
                                       _mm_shuffle_ps(placed.lower, placed.upper, _MM_SHUFFLE(3, 1, 3, 1)));
        if (_mm_movemask_ps(_mm_cmpeq_ps(_mm_sub_ps(sums, sums), _mm_setzero_ps())) != 0b1111) return false;
        least = _mm_min_ps(least, _mm_min_ps(placed.lower, placed.upper));
        most = _mm_max_ps(most, _mm_max_ps(placed.lower, placed.upper));
        std::array<Vec2, 4> positions;
        _mm_storeu_ps(&positions[0].x, placed.lower);
        _mm_storeu_ps(&positions[2].x, placed.upper);
        Rect uvs;
        _mm_storeu_ps(&uvs.min.x, uv);
        const std::array uvCorners = CornersOf(uvs);
        for (std::size_t i = 0; i < positions.size(); ++i)
            out[i] = {{positions[i].x, positions[i].y}, color, {uvCorners[i].x, uvCorners[i].y}};
        return true;
    }

    Rect Bounds() const {
        Rect bounds;
        _mm_storeu_ps(&bounds.min.x, _mm_movelh_ps(_mm_min_ps(least, _mm_movehl_ps(least, least)),
                                                   _mm_max_ps(most, _mm_movehl_ps(most, most))));
        return bounds;
    }
};

/// The vertex buffers of lists that are done with. A frame's batches start out with the room
/// that the last frame's needed, and their vertices go to memory that is already at hand.
std::vector<DeviceVertices>& SpareVertices() {
    thread_local std::vector<DeviceVertices> spare;
    return spare;
}

/// Enough for the batches of several lists.
constexpr std::size_t kMostSpareBuffers = 256;

}  // namespace

void DeviceVertices::Reserve(std::size_t size) {
    const std::size_t capacity = std::max(size, 2 * _capacity);
    // Left uncleared: each vertex is written before it is read.
    auto room = std::make_unique_for_overwrite<SDL_Vertex[]>(capacity);
    std::copy(begin(), end(), room.get());
    _data = std::move(room);
    _capacity = capacity;
}

DrawList::DrawList(Vec2 targetSize)
    : _targetSize(targetSize),
      _zonesPerPixel(float{kZones} / targetSize),
      _lastColor{std::bit_cast<std::array<std::uint32_t, 4>>(Color()), Material::Normal,
                 DeviceColor(Color(), Material::Normal)} {}

DrawList::~DrawList() {
    std::vector<DeviceVertices>& spare = SpareVertices();
    // From the last, so that the next list's first batch gets back this one's first buffer.
    for (auto batch = _batches.rbegin(); batch != _batches.rend() && spare.size() < kMostSpareBuffers; ++batch) {
        batch->vertices.clear();
        spare.push_back(std::move(batch->vertices));
    }
    if (std::vector<Zones>& spareZones = SpareZones(); _zones.capacity() > spareZones.capacity()) {
        _zones.clear();
        spareZones = std::move(_zones);
    }
}

std::vector<DrawList::Zones>& DrawList::SpareZones() {
    thread_local std::vector<Zones> spare;
    return spare;
}

void DrawList::SetView(const Rect& world, const Rect& pixels) {
    Vec2 scale = pixels.Size() / world.Size();
    Vec2 origin = pixels.min - world.min * scale;
    _toPixels = {{scale.x, 0.0f}, {0.0f, -scale.y}, {origin.x, _targetSize.y - origin.y}};
    _clips = {Intersection(Snapped(_toPixels.Bounds(world)), {Vec2(0.0f), _targetSize})};
}

void DrawList::StartBatch(const Batch::State& source, const Rect& clip) {
    _isLastAlone = std::ranges::none_of(_batches, [&](const Batch& batch) { return Takes(batch, source, clip); });
    std::vector<DeviceVertices>& spare = SpareVertices();
    _batches.push_back({source});
    _batches.back().state.clip = clip;
    if (!spare.empty()) {
        _batches.back().vertices = std::move(spare.back());
        spare.pop_back();
    }
    if (_zones.empty()) std::swap(_zones, SpareZones());
    _zones.emplace_back();
}

/// Inlined: most shapes join the newest batch, which costs about as much as the call.
[[gnu::always_inline]] inline DeviceVertices* DrawList::BatchFor(const Batch::State& source, const Rect& bounds,
                                                                 const Rect& seen) {
    // A shape that its clip does not cut can share a batch with those outside the clip.
    const bool isClipped = _clips.size() > 1 && seen != Intersection(bounds, _clips.front());
    const Rect& clip = isClipped ? _clips.back() : _clips.front();
    auto takes = [&source, &clip](const Batch& batch) { return Takes(batch, source, clip); };

    auto zoneOf = [this](Vec2 pixel) { return glm::min(glm::ivec2(pixel * _zonesPerPixel), kZones - 1); };
    glm::ivec2 first = zoneOf(seen.min);
    glm::ivec2 last = zoneOf(seen.max);
    // The shape's zones in each of its rows.
    const std::uint64_t row = ((std::uint64_t{2} << (last.x - first.x)) - 1) << first.x;
    auto drawsHere = [&](const Zones& zones) {
        bool draws = false;
        for (int y = first.y; y <= last.y; ++y) draws |= (zones[y] & row) != 0;
        return draws;
    };
    // The shape can join any batch from the last one that has drawn where it goes, which is often the newest.
    // Counted once: a batch is large, and its count is a division.
    const int count = static_cast<int>(_batches.size());
    // Whatever has drawn where it goes, the newest batch is the first from there on with its state.
    int index = std::max(count - 1, 0);
    if (!(_isLastAlone && takes(_batches.back()))) {
        // The last batch that has drawn here, looked for from the newest back: a list has few batches,
        // and the newest ones lie all over the target.
        while (index > 0 && !drawsHere(_zones[index])) --index;
        while (index < count && !takes(_batches[index])) ++index;
    }
    if (index == count) StartBatch(source, clip);
    Zones& zones = _zones[index];
    for (int y = first.y; y <= last.y; ++y) zones[y] |= row;
    return &_batches[index].vertices;
}

/// Inlined into the two ways of drawing a sprite, which do little else. Its lanes (`Lanes.h`) place the
/// corners as `(_toPixels * transform).Point` would, to the bit; the bounds and `Intersection` with the clip
/// may differ from one float's only in the sign of a zero, which no comparison and no zone tells apart.
[[gnu::always_inline]] inline bool DrawList::Place(const Rect& rect, const Transform& transform, const Color& color,
                                                   Material material, PlacedCopy& placed, Rect& bounds, Rect& seen,
                                                   bool isCopy) {
    // Written so that NaN draws nothing.
    if (!(color.a > 0.0f)) return false;
    const CornerLanes corners = CornersUnder(Product(LanesOf(_toPixels), transform), rect);
    _mm_storeu_ps(&placed.corners[0].x, corners.lower);
    _mm_storeu_ps(&placed.corners[2].x, corners.upper);
    // The corners' sum, added in their order, is finite only where they all are.
    __m128 sum = _mm_add_ps(_mm_add_ps(corners.lower, _mm_movehl_ps(corners.lower, corners.lower)), corners.upper);
    sum = _mm_add_ps(sum, _mm_movehl_ps(corners.upper, corners.upper));
    if (!std::isfinite(_mm_cvtss_f32(_mm_add_ss(sum, _mm_shuffle_ps(sum, sum, _MM_SHUFFLE(1, 1, 1, 1)))))) return false;
    __m128 least = _mm_min_ps(corners.lower, corners.upper);
    least = _mm_min_ps(least, _mm_movehl_ps(least, least));
    __m128 most = _mm_max_ps(corners.lower, corners.upper);
    most = _mm_max_ps(most, _mm_movehl_ps(most, most));
    const __m128 around = _mm_movelh_ps(least, most);
    _mm_storeu_ps(&bounds.min.x, around);
    // `Intersection` with the clip: the larger of the lower corners, then the smaller of the upper ones,
    // but not below the lower.
    const __m128 clip = _mm_loadu_ps(&_clips.back().min.x);
    const __m128 inside = _mm_shuffle_ps(_mm_max_ps(around, clip), _mm_min_ps(around, clip), _MM_SHUFFLE(3, 2, 1, 0));
    const __m128 cut = _mm_max_ps(inside, _mm_movelh_ps(inside, inside));
    _mm_storeu_ps(&seen.min.x, _mm_shuffle_ps(inside, cut, _MM_SHUFFLE(3, 2, 1, 0)));
    // Its size, in the upper half, must be above 0 each way.
    const __m128 size = _mm_sub_ps(cut, _mm_movelh_ps(inside, inside));
    if ((_mm_movemask_ps(_mm_cmpgt_ps(size, _mm_setzero_ps())) & 0b1100) != 0b1100) return false;
    // The copies of an effect mostly differ in colour, so they go without the last one's.
    placed.color = isCopy ? ToDevice(color, material) : DeviceColorOf(color, material);
    return true;
}

/// Inlined likewise: for a shape that comes alone, the loop is written out once.
[[gnu::always_inline]] inline void DrawList::AddPlaced(DeviceVertices& batch, const Rect& uvs,
                                                       std::span<const PlacedCopy> copies) {
    SDL_Vertex* out = batch.Extend(copies.size() * kQuadTriangles.size());
    Rect saturated;
    _mm_storeu_ps(&saturated.min.x, Saturated(_mm_loadu_ps(&uvs.min.x)));
    const SDL_FPoint low{saturated.min.x, saturated.min.y};
    const SDL_FPoint high{saturated.max.x, saturated.max.y};
    // In the order of `CornersOf`.
    const std::array<SDL_FPoint, 4> uvCorners{low, SDL_FPoint{high.x, low.y}, high, SDL_FPoint{low.x, high.y}};
    // Written out, since this is the innermost loop of a frame.
    for (const PlacedCopy& quad : copies) {
        auto vertex = [&quad, &uvCorners](std::size_t corner) {
            return SDL_Vertex{{quad.corners[corner].x, quad.corners[corner].y}, quad.color, uvCorners[corner]};
        };
        static_assert(kQuadTriangles == std::array{0, 1, 2, 0, 2, 3});
        out[0] = vertex(0);
        out[1] = vertex(1);
        out[2] = vertex(2);
        out[3] = out[0];
        out[4] = out[2];
        out[5] = vertex(3);
        out += kQuadTriangles.size();
    }
}

/// Inlined: a shape's own work is about as large as a call.
[[gnu::always_inline]] inline std::pair<Batch::State, Rect> DrawList::SourceOf(Sprite sprite, Material material) {
    if (!sprite) return {{}, kWholePicture};
    const Sprite::Data& data = *sprite.GetData();
    // A baked silhouette lies on the page's coloured copy, and so joins the batches of that.
    bool hasOwnSilhouette = material == Material::Silhouette && data.silhouette.width > 0;
    return {{.page = data.page, .look = hasOwnSilhouette ? PageLook::Colored : LookOf(material)},
            hasOwnSilhouette ? data.silhouetteUvs : data.uvs};
}

void DrawList::Draw(Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint) {
    // Most shapes come alone, and so go without the list of copies.
    PlacedCopy placed;
    Rect bounds;
    Rect seen;
    if (!Place(rect, transform, paint.color, paint.material, placed, bounds, seen)) return;
    auto [state, uvs] = SourceOf(sprite, paint.material);
    AddPlaced(*BatchFor(state, bounds, seen), uvs, {&placed, 1});
}

void DrawList::DrawCopies(Sprite sprite, const Rect& rect, Material material, std::span<const SpriteCopy> copies) {
    // They share a state and follow one another, so the batch that would take the first takes them
    // all. Which one that is depends on where they all lie, so their corners are found first.
    // Each is placed straight into the room for all of them, and those that cannot be seen are written over.
    if (_placed.size() < copies.size()) _placed.resize(copies.size());
    std::size_t placedCount = 0;
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const SpriteCopy& copy : copies) {
        Rect own;
        Rect seen;
        if (!Place(rect, copy.transform, copy.color, material, _placed[placedCount], own, seen, true)) continue;
        ++placedCount;
        bounds = {glm::min(bounds.min, own.min), glm::max(bounds.max, own.max)};
    }
    if (placedCount == 0) return;
    // Not empty, as it holds what can be seen of each copy.
    Rect seen = Intersection(bounds, _clips.back());
    auto [state, uvs] = SourceOf(sprite, material);
    AddPlaced(*BatchFor(state, bounds, seen), uvs, {_placed.data(), placedCount});
}

/// Inlined: most shapes and vertices find their colour converted, and a call would cost more than that.
[[gnu::always_inline]] inline SDL_Color DrawList::DeviceColorOf(const Color& color, Material material) {
    // The bits compared on four lanes at once, where word by word took a dozen instructions more.
    static_assert(sizeof(Color) == sizeof(__m128i) && sizeof(_lastColor.bits) == sizeof(__m128i));
    const __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&color));
    const __m128i lastBits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(_lastColor.bits.data()));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(bits, lastBits)) != 0xFFFF || material != _lastColor.material)
        _lastColor = {std::bit_cast<std::array<std::uint32_t, 4>>(color), material, DeviceColor(color, material)};
    return _lastColor.deviceColor;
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

    // The slices go to one batch together, as the triangles of one shape.
    auto [state, pictureUvs] = SourceOf(sprite, paint.material);
    const ProductLanes toPixels = Product(LanesOf(_toPixels), transform);
    // [min min] and [size size] of the picture's part of its page.
    const __m128 uvMin = Twice(pictureUvs.min);
    const __m128 uvSize = _mm_sub_ps(Twice(pictureUvs.max), uvMin);
    const SDL_Color color = DeviceColorOf(paint.color, paint.material);
    std::array<SDL_Vertex, std::size_t{9} * 4> corners;
    std::size_t cornerCount = 0;
    SlicePlacer placer;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect slice{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            if (!(slice.Size().x > 0.0f && slice.Size().y > 0.0f)) continue;
            // The slice's part of the page, min + size * corner, each way saturated.
            const __m128 uv = Saturated(_mm_add_ps(
                uvMin, _mm_mul_ps(uvSize, _mm_set_ps(uvs[row + 1].y, uvs[column + 1].x, uvs[row].y, uvs[column].x))));
            if (!placer.Place(toPixels, slice, uv, color, &corners[cornerCount])) return;
            cornerCount += 4;
        }
    }
    if (cornerCount == 0) return;
    const Rect bounds = placer.Bounds();
    Rect seen = Intersection(bounds, _clips.back());
    if (seen.Size().x <= 0.0f || seen.Size().y <= 0.0f) return;
    SDL_Vertex* out = BatchFor(state, bounds, seen)->Extend(cornerCount / 4 * kQuadTriangles.size());
    for (std::size_t first = 0; first < cornerCount; first += 4)
        for (int corner : kQuadTriangles) *out++ = corners[first + static_cast<std::size_t>(corner)];
}

void DrawList::DrawTriangles(Sprite sprite, const Transform& transform, std::span<const Vertex> vertices,
                             Material material) {
    auto [state, uvs] = SourceOf(sprite, material);
    Add(state, uvs, transform, vertices, material);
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

void DrawList::Add(const Batch::State& state, const Rect& uvs, const Transform& transform,
                   std::span<const Vertex> vertices, Material material) {
    vertices = vertices.first(vertices.size() / 3 * 3);
    if (vertices.empty()) return;
    const ProductLanes toPixels = Product(LanesOf(_toPixels), transform);
    const __m128 toX = _mm_movelh_ps(toPixels.axes, toPixels.axes);
    const __m128 toY = _mm_movehl_ps(toPixels.axes, toPixels.axes);
    // In the upper half, beside a vertex's texture coordinates: uvs.min + uvs.Size() * uv.
    const __m128 uvMin = Twice(uvs.min);
    const __m128 uvSize = _mm_sub_ps(Twice(uvs.max), uvMin);
    static_assert(offsetof(Vertex, uv) == sizeof(Vec2));
    __m128 least = _mm_set1_ps(std::numeric_limits<float>::max());
    __m128 most = _mm_set1_ps(std::numeric_limits<float>::lowest());
    _shape.clear();
    SDL_Vertex* out = _shape.Extend(vertices.size());
    for (const Vertex& vertex : vertices) {
        // [position uv]
        const __m128 point = _mm_loadu_ps(&vertex.position.x);
        const __m128 position =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(toX, _mm_shuffle_ps(point, point, _MM_SHUFFLE(0, 0, 0, 0))),
                                  _mm_mul_ps(toY, _mm_shuffle_ps(point, point, _MM_SHUFFLE(1, 1, 1, 1)))),
                       toPixels.origin);
        if (!std::isfinite(
                _mm_cvtss_f32(_mm_add_ss(position, _mm_shuffle_ps(position, position, _MM_SHUFFLE(1, 1, 1, 1))))))
            return;
        least = _mm_min_ps(least, position);
        most = _mm_max_ps(most, position);
        _mm_storel_pi(reinterpret_cast<__m64*>(&out->position), position);
        // Neighbouring vertices mostly share their colour, and converting one costs more than the rest of a vertex.
        out->color = DeviceColorOf(vertex.color, material);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&out->tex_coord),
                      Saturated(_mm_add_ps(uvMin, _mm_mul_ps(uvSize, point))));
        ++out;
    }
    Rect bounds;
    _mm_storeu_ps(&bounds.min.x, _mm_movelh_ps(least, most));

    Rect seen = Intersection(bounds, _clips.back());
    if (seen.Size().x <= 0.0f || seen.Size().y <= 0.0f) return;
    std::ranges::copy(_shape, BatchFor(state, bounds, seen)->Extend(_shape.size()));
}

}  // namespace engine
