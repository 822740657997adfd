#pragma once

#include "engine/draw/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A camera's picture, stretched over the node's rectangle.
class RawImage : public Graphic {
public:
    RawImage() : Graphic(true) {}

    RenderTexture GetTexture() const { return _texture; }
    void SetTexture(RenderTexture texture) { _texture = texture; }

private:
    void OnDraw(Painter& painter, const Transform& transform, Color shade) override;

    RenderTexture _texture;

    ENGINE_FIELDS(Graphic, _texture)
};

}  // namespace engine
