#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

struct TextPaint {
    /// Of the characters that have none of their own.
    Color color;
    /// Multiplies everything, inline pictures too.
    Color shade;
    Color outlineColor;
    float outlineWidth = 0.0f;
    Material material = Material::Normal;
};

/// Draws one label. At rest its glyphs match the target's pixels one to one. While its scale is
/// changing it stretches glyphs of a few fixed sizes instead, so that a bounce cannot flood the atlas.
class TextPainter {
public:
    /// Glyphs that share a page, from `start` in the vertices up to the next run.
    struct Run {
        const Texture* page = nullptr;
        std::size_t start = 0;
    };

    /// `layoutCount` must change whenever `characters` may have: the glyphs' vertices are kept
    /// until it, the paint, the label's scale on the target or the glyph atlas changes.
    void Draw(Painter& painter, const Transform& transform, std::span<const PlacedCharacter> characters,
              std::uint64_t layoutCount, const TextPaint& paint);

private:
    /// All that goes into the vertices besides the characters, the floats bit for bit.
    struct Key {
        std::uint64_t layoutCount = 0;
        std::uint64_t atlasGeneration = 0;
        std::uint32_t pixelsPerUnit = 0;
        std::uint32_t outlineWidth = 0;
        /// The paint's colour, its shade and its outline's colour.
        std::array<std::uint32_t, 12> colors{};
        bool isZooming = false;
        bool isSnapped = false;

        bool operator==(const Key&) const = default;
    };

    bool IsZooming(float pixelsPerUnit);

    float _lastPixelsPerUnit = 0.0f;
    std::uint64_t _lastFrame = 0;
    bool _isZooming = false;

    std::optional<Key> _madeOf;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};

}  // namespace engine
