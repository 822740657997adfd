#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

float InSine(float t) {
    return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f);
}

float InQuad(float t) {
    return t * t;
}

float InCubic(float t) {
    return t * t * t;
}

float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

/// Parabolic arcs, each half as wide and a quarter as high as the next.
float InBounce(float t) {
    const float x = (1.0f - t) * 2.75f;
    auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    if (x < 1.0f) return arc(0.0f, 1.0f);
    if (x < 2.0f) return arc(1.5f, 0.25f);
    return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// In the order of `Ease`, which lists each family as in, out, in-out.
constexpr std::array kFamilies = {InSine, InQuad, InCubic, InCirc, InBack, InBounce};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - 1;
    auto* in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1.0f - in(1.0f - t);
        default: return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
    }
}

}  // namespace engine
