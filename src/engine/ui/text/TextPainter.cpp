#include "engine/ui/text/TextPainter.h"

#include <algorithm>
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

/// One label's glyphs on their way to the painter.
struct GlyphRun {
    Painter& painter;
    Transform transform;
    float pixelsPerUnit = 0.0f;
    bool isZooming = false;
    bool isSnapped = false;
    const Texture* page = nullptr;
    std::vector<Vertex>& vertices;

    void Add(const PlacedCharacter& character, float outline, Color color) {
        if (character.picture || character.codePoint <= ' ') return;
        float wanted = character.size * pixelsPerUnit;
        int pixelSize =
            std::clamp(RoundToInt(isZooming ? ZoomingSize(wanted) : wanted), 1, GlyphAtlas::kLargestPixelSize);
        bool isOneToOne = isSnapped && pixelSize < GlyphAtlas::kLargestPixelSize;
        float unitsPerPixel = isOneToOne ? 1.0f / pixelsPerUnit : character.size / pixelSize;

        const auto& glyph = Global<GlyphAtlas>().Get(character.codePoint, pixelSize, outline / unitsPerPixel);
        if (!glyph.page) return;
        if (glyph.page != page) Flush();
        page = glyph.page;
        Vec2 pen = isOneToOne ? glm::round(character.position * pixelsPerUnit) * unitsPerPixel : character.position;
        AddQuad(vertices, {pen + glyph.rect.min * unitsPerPixel, pen + glyph.rect.max * unitsPerPixel}, glyph.uv,
                color);
    }

    void Flush() {
        if (!vertices.empty()) painter.DrawTriangles(*page, transform, vertices);
        vertices.clear();
    }
};

}  // namespace

void TextPainter::Draw(Painter& painter, const Transform& transform, std::span<const PlacedCharacter> characters,
                       const TextPaint& paint) {
    // Every label in every frame gathers its glyphs here, so one buffer keeps its room for them all.
    thread_local std::vector<Vertex> vertices;
    vertices.clear();
    GlyphRun run{.painter = painter, .transform = transform, .vertices = vertices};
    run.pixelsPerUnit = std::max(glm::length(transform.x), glm::length(transform.y)) * painter.PixelsPerUnit();
    run.isZooming = IsZooming(run.pixelsPerUnit);
    if (!(run.pixelsPerUnit > 0.0f)) return;
    bool isUpright = transform.x.y == 0.0f && std::abs(transform.x.x - transform.y.y) < kScaleNoise * transform.x.x;
    run.isSnapped = isUpright && !run.isZooming;
    if (run.isSnapped) run.transform.origin = painter.SnapToPixel(transform.origin);

    if (paint.outlineWidth > 0.0f) {
        // Neighbouring outlines overlap, and would stay dark for too long in a fade.
        Color outline = paint.outlineColor * paint.shade.WithAlpha(paint.shade.a * paint.shade.a);
        for (const PlacedCharacter& each : characters) run.Add(each, paint.outlineWidth, outline);
    }
    for (const PlacedCharacter& each : characters) run.Add(each, 0.0f, each.color.value_or(paint.color) * paint.shade);
    run.Flush();

    for (const PlacedCharacter& each : characters) {
        if (!each.picture) continue;
        Color color = each.color.value_or(Color::White()) * paint.shade;
        painter.Draw(each.picture, run.transform, each.PictureRect(), {color, paint.material});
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
