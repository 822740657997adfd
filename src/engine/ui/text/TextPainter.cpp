#include "engine/ui/text/TextPainter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/ui/Quad.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {

namespace {

/// A change of scale below this share is rounding, as when a canvas follows a zooming camera.
constexpr float kScaleNoise = 0.0005f;
/// After this many frames undrawn, a label's last scale says nothing about its motion.
constexpr std::uint64_t kFramesRemembered = 6;
constexpr float kSizesPerDoubling = 2.0f;
constexpr float kSmallestZoomingSize = 16.0f;

/// The next of the few sizes that are used while zooming.
float ZoomingSize(float pixelSize) {
    float rung = std::ceil(std::log2(std::max(pixelSize, kSmallestZoomingSize)) * kSizesPerDoubling);
    return std::exp2(rung / kSizesPerDoubling);
}

/// One label's glyphs on their way to the painter, kept as runs of vertices on one page each.
struct GlyphRun {
    float pixelsPerUnit = 0.0f;
    bool isZooming = false;
    bool isSnapped = false;
    std::vector<Vertex>& vertices;
    std::vector<TextPainter::Run>& runs;

    void Add(const PlacedCharacter& character, float outline, Color color) {
        if (character.picture || character.codePoint <= ' ') return;
        float wanted = character.size * pixelsPerUnit;
        int pixelSize =
            std::clamp(RoundToInt(isZooming ? ZoomingSize(wanted) : wanted), 1, GlyphAtlas::kLargestPixelSize);
        bool isOneToOne = isSnapped && pixelSize < GlyphAtlas::kLargestPixelSize;
        float unitsPerPixel = isOneToOne ? 1.0f / pixelsPerUnit : character.size / pixelSize;

        const auto& glyph = Global<GlyphAtlas>().Get(character.codePoint, pixelSize, outline / unitsPerPixel);
        if (!glyph.page) return;
        if (runs.empty() || glyph.page != runs.back().page) runs.push_back({glyph.page, vertices.size()});
        Vec2 pen = isOneToOne ? glm::round(character.position * pixelsPerUnit) * unitsPerPixel : character.position;
        AddQuad(vertices, {pen + glyph.rect.min * unitsPerPixel, pen + glyph.rect.max * unitsPerPixel}, glyph.uv,
                color);
    }

    void AddAll(std::span<const PlacedCharacter> characters, const TextPaint& paint) {
        if (paint.outlineWidth > 0.0f) {
            // Neighbouring outlines overlap, and would stay dark for too long in a fade.
            Color outline = paint.outlineColor * paint.shade.WithAlpha(paint.shade.a * paint.shade.a);
            for (const PlacedCharacter& each : characters) Add(each, paint.outlineWidth, outline);
        }
        for (const PlacedCharacter& each : characters) Add(each, 0.0f, each.color.value_or(paint.color) * paint.shade);
    }
};

/// The bits of a float, so that a key tells apart all that the vertices could.
std::uint32_t BitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

}  // namespace

void TextPainter::Draw(Painter& painter, const Transform& transform, std::span<const PlacedCharacter> characters,
                       std::uint64_t layoutCount, const TextPaint& paint) {
    float pixelsPerUnit = std::max(glm::length(transform.x), glm::length(transform.y)) * painter.PixelsPerUnit();
    bool isZooming = IsZooming(pixelsPerUnit);
    if (!(pixelsPerUnit > 0.0f)) return;
    bool isUpright = transform.x.y == 0.0f && std::abs(transform.x.x - transform.y.y) < kScaleNoise * transform.x.x;
    bool isSnapped = isUpright && !isZooming;
    Transform placed = transform;
    if (isSnapped) placed.origin = painter.SnapToPixel(transform.origin);

    // Most labels show the same glyphs in frame after frame, and where they stand in the world is
    // not in their vertices: those are only made again when something that goes into them changed.
    Key key{.layoutCount = layoutCount,
            .atlasGeneration = Global<GlyphAtlas>().Generation(),
            .pixelsPerUnit = BitsOf(pixelsPerUnit),
            .outlineWidth = BitsOf(paint.outlineWidth),
            .isZooming = isZooming,
            .isSnapped = isSnapped};
    std::size_t channel = 0;
    for (Color color : {paint.color, paint.shade, paint.outlineColor})
        for (float value : {color.r, color.g, color.b, color.a}) key.colors[channel++] = BitsOf(value);
    if (!_madeOf || *_madeOf != key) {
        _vertices.clear();
        _runs.clear();
        GlyphRun run{pixelsPerUnit, isZooming, isSnapped, _vertices, _runs};
        run.AddAll(characters, paint);
        _madeOf = key;
    }
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        std::size_t end = i + 1 < _runs.size() ? _runs[i + 1].start : _vertices.size();
        painter.DrawTriangles(*_runs[i].page, placed,
                              std::span(_vertices).subspan(_runs[i].start, end - _runs[i].start));
    }

    for (const PlacedCharacter& each : characters) {
        if (!each.picture) continue;
        Color color = each.color.value_or(Color::White()) * paint.shade;
        painter.Draw(each.picture, placed, each.PictureRect(), {color, paint.material});
    }
}

bool TextPainter::IsZooming(float pixelsPerUnit) {
    bool isRecent = _lastPixelsPerUnit > 0.0f && Time::Frame() - _lastFrame <= kFramesRemembered;
    bool hasChanged = std::abs(pixelsPerUnit - _lastPixelsPerUnit) > kScaleNoise * pixelsPerUnit;
    // A fast display shows one frame several times, and these must all look the same.
    if (Time::Frame() != _lastFrame) _isZooming = isRecent && hasChanged;
    _lastPixelsPerUnit = pixelsPerUnit;
    _lastFrame = Time::Frame();
    return _isZooming;
}

}  // namespace engine
