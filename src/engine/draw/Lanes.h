#pragma once

#include <emmintrin.h>

#include "engine/core/Math.h"

namespace engine {

/// A transform on four lanes, for placing the thousands of shapes of a frame. Each lane takes the same
/// operations in the same order as `Transform` takes on one float (the build contracts none into fused
/// ones), so that what they give is the same to the bit, in a fraction of the instructions.
struct TransformLanes {
    /// Each axis twice: [x x] and [y y].
    __m128 x;
    __m128 y;
    /// [origin origin].
    __m128 origin;
};

static_assert(sizeof(Transform) == 6 * sizeof(float) && sizeof(Rect) == 4 * sizeof(float));

/// [point point], read from wherever the point lies.
[[gnu::always_inline]] inline __m128 Twice(const Vec2& point) {
    const __m128 once = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i_u*>(&point)));
    return _mm_movelh_ps(once, once);
}

[[gnu::always_inline]] inline TransformLanes LanesOf(const Transform& transform) {
    const __m128 axes = _mm_loadu_ps(&transform.x.x);
    const __m128 origin = Twice(transform.origin);
    return {_mm_movelh_ps(axes, axes), _mm_movehl_ps(axes, axes), origin};
}

/// `outer * inner` in both halves: [axis.x axis.y] of each axis, `outer.Vector` of it, and `outer.Point`
/// of the inner origin twice.
struct ProductLanes {
    __m128 axes;
    __m128 origin;
};

[[gnu::always_inline]] inline ProductLanes Product(const TransformLanes& outer, const Transform& inner) {
    const __m128 innerAxes = _mm_loadu_ps(&inner.x.x);
    const __m128 axes = _mm_add_ps(_mm_mul_ps(outer.x, _mm_shuffle_ps(innerAxes, innerAxes, _MM_SHUFFLE(2, 2, 0, 0))),
                                   _mm_mul_ps(outer.y, _mm_shuffle_ps(innerAxes, innerAxes, _MM_SHUFFLE(3, 3, 1, 1))));
    const __m128 innerOrigin = Twice(inner.origin);
    const __m128 origin =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(outer.x, _mm_shuffle_ps(innerOrigin, innerOrigin, _MM_SHUFFLE(0, 0, 0, 0))),
                              _mm_mul_ps(outer.y, _mm_shuffle_ps(innerOrigin, innerOrigin, _MM_SHUFFLE(1, 1, 1, 1)))),
                   outer.origin);
    return {axes, origin};
}

/// The rectangle's corners under the transform, in the order of `CornersOf`, each `Point` of it:
/// [lower left, lower right] and [upper right, upper left].
struct CornerLanes {
    __m128 lower;
    __m128 upper;
};

[[gnu::always_inline]] inline CornerLanes CornersUnder(const ProductLanes& transform, const Rect& rect) {
    // The axes' products with the rectangle's edges, [x * min.x, x * max.x] and [y * min.y, y * max.y],
    // added in pairs.
    const __m128 edges = _mm_loadu_ps(&rect.min.x);
    const __m128 alongX = _mm_mul_ps(_mm_movelh_ps(transform.axes, transform.axes),
                                     _mm_shuffle_ps(edges, edges, _MM_SHUFFLE(2, 2, 0, 0)));
    const __m128 alongY = _mm_mul_ps(_mm_movehl_ps(transform.axes, transform.axes),
                                     _mm_shuffle_ps(edges, edges, _MM_SHUFFLE(3, 3, 1, 1)));
    return {
        _mm_add_ps(_mm_add_ps(alongX, _mm_movelh_ps(alongY, alongY)), transform.origin),
        _mm_add_ps(_mm_add_ps(_mm_shuffle_ps(alongX, alongX, _MM_SHUFFLE(1, 0, 3, 2)), _mm_movehl_ps(alongY, alongY)),
                   transform.origin)};
}

/// As `Saturate` on each lane: the larger of it and 0, which is 0 for NaN, and then the smaller of that and 1.
[[gnu::always_inline]] inline __m128 Saturated(__m128 values) {
    return _mm_min_ps(_mm_max_ps(values, _mm_setzero_ps()), _mm_set1_ps(1.0f));
}

}  // namespace engine
