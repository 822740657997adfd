#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/draw/Quad.h"
#include "engine/draw/device/DrawList.h"
#include "engine/draw/device/Luminance.h"

namespace engine {
namespace {

constexpr Vec2 kTarget{720.0f, 1280.0f};
/// With the world in pixels, the view only turns y downwards.
const Transform kToPixels{{1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, kTarget.y}};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

DrawList WholeTarget() {
    DrawList list(kTarget);
    list.SetView({Vec2(0.0f), kTarget}, {Vec2(0.0f), kTarget});
    return list;
}

std::vector<SDL_Vertex> VerticesOf(const DrawList& list) {
    std::vector<SDL_Vertex> vertices;
    for (const Batch& batch : list.Batches())
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    return vertices;
}

/// 0 for NaN.
float Saturate(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

/// Premultiplied, each channel rounded half up.
SDL_Color DeviceColor(Color color, Material material) {
    if (material == Material::Grey) color.r = color.g = color.b = Luminance(color.r, color.g, color.b);
    const float alpha = Saturate(color.a) * 255.0f;
    auto channel = [alpha](float value) { return static_cast<Uint8>(std::floor(Saturate(value) * alpha + 0.5f)); };
    return {channel(color.r), channel(color.g), channel(color.b),
            channel(material == Material::Additive ? 0.0f : 1.0f)};
}

/// The two triangles of `rect` under `transform`, each corner placed as one float at a time places it.
std::vector<SDL_Vertex> Plain(const Transform& transform, const Rect& rect, const Color& color, Material material) {
    const Transform toPixels = kToPixels * transform;
    const std::array corners = CornersOf(rect);
    const std::array uvs = CornersOf(kWholePicture);
    std::vector<SDL_Vertex> vertices;
    for (int corner : kQuadTriangles) {
        const Vec2 position = toPixels.Point(corners[corner]);
        vertices.push_back({{position.x, position.y}, DeviceColor(color, material), {uvs[corner].x, uvs[corner].y}});
    }
    return vertices;
}

bool SameBits(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0);
}

struct Shape {
    Transform transform;
    Color color;
    Material material;
    /// Whether it lies on the target, where all its corners are finite.
    bool isSeen;
};

// A picture, a copy of an effect and the triangles of a shape each take their own way through the list; all
// must give the very bits of the plain arithmetic, whichever way they are turned, and whatever the colour.
TEST(DrawListTest, PlacesEachShapeAndItsColourAsOneFloatAtATimeWould) {
    const Rect rect{{-16.5f, -8.25f}, {16.5f, 24.75f}};
    const std::vector<Shape> shapes{
        {Transform::From({100.5f, 200.25f}, 0.0f, Vec2(1.0f)), {0.2f, 0.4f, 0.6f, 0.8f}, Material::Normal, true},
        {Transform::From({360.0f, 640.0f}, 33.3f, {0.7f, 1.3f}), {1.5f, -0.5f, kNaN, 0.5f}, Material::Normal, true},
        {Transform::From({50.0f, 1200.0f}, -170.0f, {-2.5f, 0.1f}), {0.3f, 0.6f, 0.9f, 2.0f}, Material::Additive, true},
        {Transform::From({719.9f, 0.1f}, 90.0f, Vec2(1e-3f)), {0.3f, 0.6f, 0.9f, 1.0f}, Material::Grey, true},
        // The colour before but for its alpha, which a list that keeps its last conversion must tell apart.
        {Transform::From({200.0f, 300.0f}, 0.0f, Vec2(1.0f)), {0.3f, 0.6f, 0.9f, 0.7f}, Material::Grey, true},
        {{{3.0f, 0.5f}, {-0.25f, 2.0f}, {400.123f, 300.987f}}, {0.1f, 0.2f, 0.3f, 0.4f}, Material::Silhouette, true},
        // Partly off the target.
        {Transform::From({-10.0f, 1275.0f}, 12.0f, Vec2(1.0f)), {0.5f, 0.5f, 0.5f, 0.5f}, Material::Normal, true},
        // Wholly off it, and nowhere at all.
        {Transform::From({-1000.0f, 500.0f}, 0.0f, Vec2(1.0f)), {0.5f, 0.5f, 0.5f, 0.5f}, Material::Normal, false},
        {Transform::From({kInfinity, 500.0f}, 0.0f, Vec2(1.0f)), {0.5f, 0.5f, 0.5f, 0.5f}, Material::Normal, false},
        {Transform::From({300.0f, 500.0f}, kNaN, Vec2(1.0f)), {0.5f, 0.5f, 0.5f, 0.5f}, Material::Normal, false},
        {Transform::From({300.0f, 500.0f}, 0.0f, Vec2(1e38f)), {0.5f, 0.5f, 0.5f, 0.5f}, Material::Normal, false},
    };
    for (const Color& alpha : {Color::White(), Color::White().WithAlpha(0.0f), Color::White().WithAlpha(kNaN)}) {
        std::vector<SpriteCopy> copies;
        std::vector<SDL_Vertex> seenCopies;
        // And all the pictures in one list, one after the other.
        DrawList all = WholeTarget();
        std::vector<SDL_Vertex> seenPictures;
        for (const Shape& shape : shapes) {
            const Color color = shape.color * alpha;
            const std::vector<SDL_Vertex> plain = Plain(shape.transform, rect, color, shape.material);
            const bool isDrawn = shape.isSeen && color.a > 0.0f;
            DrawList alone = WholeTarget();
            alone.Draw(Sprite(), shape.transform, rect, {color, shape.material});
            EXPECT_TRUE(SameBits(VerticesOf(alone), isDrawn ? plain : std::vector<SDL_Vertex>{}))
                << "picture " << &shape - shapes.data() << " of alpha " << color.a;
            all.Draw(Sprite(), shape.transform, rect, {color, shape.material});
            if (isDrawn) seenPictures.insert(seenPictures.end(), plain.begin(), plain.end());
            // Triangles are drawn in whatever colour they have.
            DrawList triangles = WholeTarget();
            triangles.DrawTriangles(Sprite(), shape.transform, Quad(rect, kWholePicture, color), shape.material);
            EXPECT_TRUE(SameBits(VerticesOf(triangles), shape.isSeen ? plain : std::vector<SDL_Vertex>{}))
                << "triangles " << &shape - shapes.data() << " of alpha " << color.a;
            if (shape.material != Material::Normal) continue;
            copies.push_back({shape.transform, color});
            if (isDrawn) seenCopies.insert(seenCopies.end(), plain.begin(), plain.end());
        }
        EXPECT_TRUE(SameBits(VerticesOf(all), seenPictures)) << "pictures of alpha " << alpha.a;
        DrawList effect = WholeTarget();
        effect.DrawCopies(Sprite(), rect, Material::Normal, copies);
        EXPECT_TRUE(SameBits(VerticesOf(effect), seenCopies)) << "copies of alpha " << alpha.a;
    }
}

}  // namespace
}  // namespace engine
