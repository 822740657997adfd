#pragma once

namespace engine {

/// How bright a colour looks, on the scale of its channels.
constexpr float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

}  // namespace engine
