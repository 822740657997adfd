#pragma once

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Texture.h"

namespace engine {

class AtlasPage;

/// The forms in which a page can be on the device.
enum class PageLook { Colored, Grey, Silhouette };

/// The vertices of a batch. Room is made for them without clearing it, since each is written as soon as
/// there is room for it, and without a call while there is enough: a shape takes a few dozen instructions.
class DeviceVertices {
public:
    DeviceVertices() = default;
    DeviceVertices(DeviceVertices&& other) noexcept
        : _data(std::move(other._data)),
          _size(std::exchange(other._size, 0)),
          _capacity(std::exchange(other._capacity, 0)) {}
    DeviceVertices& operator=(DeviceVertices&& other) noexcept {
        _data = std::move(other._data);
        _size = std::exchange(other._size, 0);
        _capacity = std::exchange(other._capacity, 0);
        return *this;
    }
    ~DeviceVertices() = default;
    DeviceVertices(const DeviceVertices&) = delete;
    DeviceVertices& operator=(const DeviceVertices&) = delete;

    /// Makes room for `count` more at the end, and gives the first of them, which the caller writes.
    [[gnu::always_inline]] SDL_Vertex* Extend(std::size_t count) {
        if (_size + count > _capacity) Reserve(_size + count);
        SDL_Vertex* added = _data.get() + _size;
        _size += count;
        return added;
    }
    void clear() { _size = 0; }

    const SDL_Vertex* data() const { return _data.get(); }
    std::size_t size() const { return _size; }
    const SDL_Vertex* begin() const { return _data.get(); }
    const SDL_Vertex* end() const { return _data.get() + _size; }

private:
    /// Room for at least `size`, keeping what there is.
    void Reserve(std::size_t size);

    std::unique_ptr<SDL_Vertex[]> _data;
    std::size_t _size = 0;
    std::size_t _capacity = 0;
};

/// Triangles that can go to the device in one call. With neither page nor texture they are plain colour.
struct Batch {
    struct State {
        AtlasPage* page = nullptr;
        PageLook look = PageLook::Colored;
        Handle<const Texture> texture;
        /// In the target's pixels, from the top left.
        Rect clip;

        bool operator==(const State&) const = default;
    };

    State state;
    DeviceVertices vertices;
};

/// Collects what is drawn on one target into batches, and drops what cannot be seen.
///
/// A shape joins an earlier batch when nothing that was drawn in between touches it, so alternating
/// textures (captions on buttons, enemies from two pages) do not cost a call each. Colours are
/// premultiplied, which makes an additive shape an ordinary one with no alpha.
class DrawList final : public Painter {
public:
    explicit DrawList(Vec2 targetSize);
    DrawList(DrawList&&) = default;
    DrawList& operator=(DrawList&&) = default;
    /// Hands its vertex buffers on to the lists that come after it on this thread.
    ~DrawList() override;

    /// From now on `world` fills `pixels`, which are measured from the target's lower left.
    void SetView(const Rect& world, const Rect& pixels);
    Vec2 TargetSize() const { return _targetSize; }
    const std::vector<Batch>& Batches() const { return _batches; }

    void Draw(Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint) override;
    void DrawSliced(Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint,
                    float borderScale) override;
    /// As one shape, which takes one batch.
    void DrawCopies(Sprite sprite, const Rect& rect, Material material, std::span<const SpriteCopy> copies) override;
    void DrawTriangles(Sprite sprite, const Transform& transform, std::span<const Vertex> vertices,
                       Material material) override;
    void DrawTriangles(const Texture& texture, const Transform& transform, std::span<const Vertex> vertices) override;

    void PushClip(const Rect& worldRect) override;
    void PopClip() override;
    Rect VisibleRect() const override { return _toPixels.Inverse().Bounds(_clips.back()); }
    float PixelsPerUnit() const override { return -_toPixels.y.y; }
    Vec2 SnapToPixel(Vec2 worldPoint) const override {
        return _toPixels.Inverse().Point(glm::round(_toPixels.Point(worldPoint)));
    }

private:
    /// The target is divided into this many zones each way to tell what touches what.
    static constexpr int kZones = 48;

    /// `uvs` leads from the vertices' texture coordinates to the device's.
    void Add(const Batch::State& state, const Rect& uvs, const Transform& transform, std::span<const Vertex> vertices,
             Material material);
    /// The batch that a shape with these bounds in pixels joins, where `seen` is the part of them inside
    /// the clip, which must not be empty. The clip of `source` is left out: the shape's own is found here.
    DeviceVertices* BatchFor(const Batch::State& source, const Rect& bounds, const Rect& seen);
    /// A batch after all the others, for shapes from `source` under `clip`.
    void StartBatch(const Batch::State& source, const Rect& clip);
    /// A copy's corners in pixels, and its colour.
    struct PlacedCopy {
        std::array<Vec2, 4> corners;
        SDL_Color color;
    };
    /// Where a copy of `rect` lies in pixels under `transform`, its bounds there and the part of them
    /// inside the clip; false when none of it can be seen. `isCopy` for one of the copies of `DrawCopies`.
    bool Place(const Rect& rect, const Transform& transform, const Color& color, Material material, PlacedCopy& placed,
               Rect& bounds, Rect& seen, bool isCopy = false);
    /// The colour as the device takes it.
    SDL_Color DeviceColorOf(const Color& color, Material material);
    /// Appends the two triangles of each copy, showing the part `uvs` of the page.
    static void AddPlaced(DeviceVertices& batch, const Rect& uvs, std::span<const PlacedCopy> copies);
    /// What a sprite is drawn from, and where it lies there.
    static std::pair<Batch::State, Rect> SourceOf(Sprite sprite, Material material);

    Vec2 _targetSize;
    Vec2 _zonesPerPixel;
    Transform _toPixels;
    std::vector<Rect> _clips{Rect()};
    std::vector<Batch> _batches;
    /// Whether no batch before the newest has its state.
    bool _isLastAlone = false;
    /// The zones that a batch draws in: a bit for each zone of a row.
    using Zones = std::array<std::uint64_t, kZones>;
    static_assert(kZones <= 64);
    /// For each batch. Marking a shape's zones takes a write for each row, and most shapes join the
    /// newest batch, so that few look further back.
    std::vector<Zones> _zones;
    /// The room for the zones of a list that is done with on this thread, which the next one takes.
    static std::vector<Zones>& SpareZones();
    /// The colour converted last. Most shapes that follow one another share their tint, and colours
    /// that are equal bit for bit convert alike.
    struct ConvertedColor {
        std::array<std::uint32_t, 4> bits;
        Material material;
        SDL_Color deviceColor;
    };
    ConvertedColor _lastColor;
    DeviceVertices _shape;
    std::vector<PlacedCopy> _placed;
};

}  // namespace engine
