#pragma once

#include <vector>

#include "engine/draw/RenderTexture.h"
#include "engine/draw/device/DrawList.h"

namespace engine {

/// The largest part of `size`, in its middle, that has the logical screen's shape.
Rect Letterbox(Vec2 size);

/// What a frame draws on one target.
struct FilmedPass {
    DrawList list;
    /// Empty for the screen.
    RenderTexture target;
};

/// What every camera sees now on a screen of `size` pixels, letterboxed: first each render texture
/// that the screen shows, then the screen itself. Nothing is drawn yet.
std::vector<FilmedPass> FilmFrame(Vec2 size);

}  // namespace engine
