#pragma once

#include <cstdint>
#include <span>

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
    void Draw(Painter& painter, const Transform& transform, std::span<const PlacedCharacter> characters,
              const TextPaint& paint);

private:
    bool IsZooming(float pixelsPerUnit);

    float _lastPixelsPerUnit = 0.0f;
    std::uint64_t _lastFrame = 0;
    bool _isZooming = false;
};

}  // namespace engine
