#pragma once

#include <algorithm>

namespace engine {

/// Holds a channel or a texture coordinate to 0 to 1 as the device takes it. Written so that NaN gives 0.
/// Texture coordinates go through it too, since SDL refuses a whole batch over one of them outside the texture.
inline float Saturate(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace engine
