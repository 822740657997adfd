#include "engine/draw/lines/RibbonRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kShortestSegment = 0.01f;
constexpr float kMostTiles = 1000.0f;

/// A place on the band's middle line.
struct Joint {
    Vec2 position;
    /// The unit vector across the band, to the left.
    Vec2 normal;
    float distance;
};

/// Fills `joints` with the band's places, one for each point that lies far enough on from the last.
void JointsThrough(std::span<const Vec2> points, std::vector<Joint>& joints) {
    joints.clear();
    for (Vec2 point : points) {
        if (joints.empty()) {
            joints.push_back({point, Vec2(0.0f), 0.0f});
            continue;
        }
        Joint& last = joints.back();
        Vec2 step = point - last.position;
        float length = glm::length(step);
        if (!std::isfinite(length) || length < kShortestSegment) continue;
        Vec2 normal = Vec2(-step.y, step.x) / length;
        Vec2 between = last.normal + normal;
        if (glm::length(between) > kShortestSegment) last.normal = glm::normalize(between);
        joints.push_back({point, normal, last.distance + length});
    }
}

}  // namespace

void RibbonRenderer::DrawRibbon(Painter& painter, std::span<const Vec2> worldPoints) const {
    // Kept from one band to the next with their room, since a frame draws dozens of bands and the painter
    // copies what it is given.
    thread_local std::vector<Joint> joints;
    thread_local std::vector<Vertex> vertices;
    JointsThrough(worldPoints, joints);
    if (joints.size() < 2 || std::max(_startColor.a, _endColor.a) <= 0.0f) return;

    Paint paint = GetPaint();
    float length = joints.back().distance;
    float tileLength = _tileLength > 0.0f ? std::max(_tileLength, length / kMostTiles) : length;
    float offset = _textureOffset - std::floor(_textureOffset);

    vertices.clear();
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const Joint& from = joints[i - 1];
        const Joint& to = joints[i];
        float fromU = offset + from.distance / tileLength;
        float toU = offset + to.distance / tileLength;
        if (!(toU > fromU)) continue;

        auto crossSection = [&](float u, float tile) {
            float t = (u - fromU) / (toU - fromU);
            float along = Lerp(from.distance, to.distance, t) / length;
            Vec2 middle = glm::mix(from.position, to.position, t);
            Vec2 side = glm::mix(from.normal, to.normal, t) * Lerp(_startWidth, _endWidth, along) * 0.5f;
            Color color = Lerp(_startColor, _endColor, along) * paint.color;
            return std::array{Vertex{middle - side, {u - tile, 0.0f}, color},
                              Vertex{middle + side, {u - tile, 1.0f}, color}};
        };
        // A picture in an atlas cannot wrap around, so the band is cut wherever it starts over.
        const float firstTile = std::floor(fromU);
        for (int step = 0; firstTile + static_cast<float>(step) < toU; ++step) {
            const float tile = firstTile + static_cast<float>(step);
            auto [nearRight, nearLeft] = crossSection(std::max(fromU, tile), tile);
            auto [farRight, farLeft] = crossSection(std::min(toU, tile + 1.0f), tile);
            vertices.insert(vertices.end(), {nearRight, farRight, farLeft, nearRight, farLeft, nearLeft});
        }
    }
    painter.DrawTriangles(_sprite, Transform(), vertices, paint.material);
}

}  // namespace engine
