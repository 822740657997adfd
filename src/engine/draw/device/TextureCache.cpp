/*
 * Finds or makes the SDL texture that a batch is drawn with. `For` sends a page to `ForPage` and a
 * texture to `ForTexture`, and both keep what they make in `_copies` through `CopyOf`. A page is
 * uploaded once for each look, with mipmaps, while a texture has its changed part uploaded
 * whenever it is asked for. `TargetFor` uses the same entries for what cameras draw into. Returned
 * pointers last until the entry is swept or its texture replaced.
 */
#include "engine/draw/device/TextureCache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include "engine/draw/device/Atlases.h"
#include "engine/draw/device/Luminance.h"

namespace engine {
namespace {

/// A quarter of the size. Any smaller, and pictures would bleed across the padding between them.
constexpr int kSmallestMipmap = 2;
/// Leans towards the larger mipmap, which keeps outlines crisp.
constexpr float kMipmapBias = -0.5f;

// Works in place on premultiplied pixels and leaves alpha alone. For grey, (100, 50, 0, 128) gets
// 59 in each colour channel; for a look other than grey it gets 128, which is white at the same
// opacity.
void ApplyLook(Bitmap& bitmap, PageLook look) {
    if (look == PageLook::Colored) return;
    std::uint8_t* end = bitmap.rgba.data() + bitmap.rgba.size();
    for (std::uint8_t* pixel = bitmap.rgba.data(); pixel != end; pixel += Texture::kBytesPerPixel) {
        auto grey = static_cast<std::uint8_t>(Luminance(pixel[0], pixel[1], pixel[2]));
        pixel[0] = pixel[1] = pixel[2] = look == PageLook::Grey ? grey : pixel[3];
    }
}

template <class Function>
Function* FindGlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// Half the size each way, rounded down, each pixel the mean of the four above it, as the device's
/// own mipmaps would be. Made here, since a software device takes several times as long.
Bitmap HalfOf(const Bitmap& bitmap) {
    // An odd side above 1 loses its last row or column, so 5 pixels become 2. A side of 1 stays 1,
    // and the clamps below then read the same pixel twice.
    Bitmap half = Bitmap::Blank(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
    const int lastX = bitmap.width - 1;
    const int lastY = bitmap.height - 1;
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = bitmap.Pixel(0, std::min(2 * y, lastY));
        const std::uint8_t* bottom = bitmap.Pixel(0, std::min(2 * y + 1, lastY));
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, lastX) * Texture::kBytesPerPixel;
            const int right = std::min(2 * x + 1, lastX) * Texture::kBytesPerPixel;
            // Adding 2 before the division rounds to the nearest: a sum of 10 gives 3, a sum of 9
            // gives 2.
            for (int channel = 0; channel < Texture::kBytesPerPixel; ++channel)
                *out++ = static_cast<std::uint8_t>((top[left + channel] + top[right + channel] +
                                                    bottom[left + channel] + bottom[right + channel] + 2) /
                                                   4);
        }
    }
    return half;
}

}  // namespace

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* TextureCache::For(const Batch::State& state) {
    if (state.page) return ForPage(*state.page, state.look);
    return state.texture ? ForTexture(*state.texture) : nullptr;
}

SDL_Texture* TextureCache::TargetFor(const Texture& texture, Vec2 size) {
    Copy& copy = CopyOf(texture);
    // A new entry has size 0, so the first call makes the target. When the size changes, the old
    // texture is freed along with its picture.
    if (copy.size != size) {
        copy.texture = Create(SDL_TEXTUREACCESS_TARGET, size);
        copy.size = size;
    }
    return copy.texture.get();
}

DeviceTexture TextureCache::Create(SDL_TextureAccess access, Vec2 size) const {
    DeviceTexture texture(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, access, ToInt(size.x), ToInt(size.y)),
                          SDL_DestroyTexture);
    if (!texture) throw Error(fmt::format("no texture of {} x {} can be made: {}", size.x, size.y, SDL_GetError()));
    // `SDL_RenderGeometry` blends a textured batch by the texture's own mode, not the renderer's,
    // so each texture needs it set.
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureCache::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.original; });
}

int TextureCache::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_copies, [](const auto& entry) { return bool(entry.second.original); }));
}

TextureCache::Copy& TextureCache::CopyOf(const Lifetime& original, PageLook look) {
    // Adds an empty entry when there is none. Later insertions into a map leave this reference
    // valid.
    Copy& copy = _copies[{&original, look}];
    // The address may have been another original's.
    if (!copy.original) copy = {original};
    return copy;
}

SDL_Texture* TextureCache::ForPage(AtlasPage& page, PageLook look) {
    Copy& copy = CopyOf(page.CopiesOwner(), look);
    if (!copy.texture) {
        Bitmap bitmap = page.TakePixels();
        // The look goes on before the upload and the mipmaps, so that every level carries it.
        ApplyLook(bitmap, look);
        copy.texture = Create(SDL_TEXTUREACCESS_STATIC, Vec2(bitmap.width, bitmap.height));
        SDL_UpdateTexture(copy.texture.get(), nullptr, bitmap.rgba.data(), bitmap.RowBytes());
        AddMipmaps(copy.texture.get(), bitmap);
    }
    return copy.texture.get();
}

SDL_Texture* TextureCache::ForTexture(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    PixelRect part = texture.TakeChangedPart();
    // Without pixels of its own, a texture shows what `TargetFor` made for it. Before that this is
    // null, and `Draw` leaves the batch out.
    if (texture.Pixels().empty()) return copy.texture.get();
    if (!copy.texture) {
        copy.texture = Create(SDL_TEXTUREACCESS_STATIC, texture.Size());
        // A new copy needs the whole picture, whatever part has changed.
        part = {0, 0, texture.Width(), texture.Height()};
    }
    if (part.width > 0) {
        SDL_Rect rect{part.x, part.y, part.width, part.height};
        // Rows are stepped at the full picture's width. In a picture 10 wide, at 4 bytes a pixel,
        // a part at (3, 2) starts at byte 2 * 40 + 3 * 4 = 92.
        int rowBytes = texture.Width() * Texture::kBytesPerPixel;
        SDL_UpdateTexture(copy.texture.get(), &rect,
                          &texture.Pixels()[part.y * rowBytes + part.x * Texture::kBytesPerPixel], rowBytes);
    }
    return copy.texture.get();
}

// SDL has no mipmaps, but it lends out its OpenGL textures. Any other device goes without.
void TextureCache::AddMipmaps(SDL_Texture* texture, const Bitmap& bitmap) const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&_renderer, &info);
    if (std::string_view(info.name) != "opengl" || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;

    auto* setInteger = FindGlFunction<decltype(glTexParameteri)>("glTexParameteri");
    auto* setFloat = FindGlFunction<decltype(glTexParameterf)>("glTexParameterf");
    auto* getStore = FindGlFunction<decltype(glGetIntegerv)>("glGetIntegerv");
    auto* setStore = FindGlFunction<decltype(glPixelStorei)>("glPixelStorei");
    auto* upload = FindGlFunction<decltype(glTexImage2D)>("glTexImage2D");
    if (setInteger && setFloat && getStore && setStore && upload) {
        // The levels are tightly packed, whatever the last upload of SDL has left set.
        GLint rowLength = 0;
        GLint alignment = 0;
        // SDL uploads through the same context, so both values are put back afterwards.
        getStore(GL_UNPACK_ROW_LENGTH, &rowLength);
        getStore(GL_UNPACK_ALIGNMENT, &alignment);
        setStore(GL_UNPACK_ROW_LENGTH, 0);
        setStore(GL_UNPACK_ALIGNMENT, Texture::kBytesPerPixel);
        Bitmap level = HalfOf(bitmap);
        // Level 0 is SDL's own upload. A page of 64 x 64 adds 32 x 32 and 16 x 16.
        for (int number = 1; number <= kSmallestMipmap; ++number, level = HalfOf(level))
            upload(GL_TEXTURE_2D, number, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   level.rgba.data());
        setStore(GL_UNPACK_ROW_LENGTH, rowLength);
        setStore(GL_UNPACK_ALIGNMENT, alignment);
        // Without this limit OpenGL expects levels down to 1 x 1 and counts the texture as
        // incomplete.
        setInteger(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
        setInteger(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        // At half size the device would pick level 1; the bias makes that 0.5, an even mix of full
        // size and level 1.
        setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    }
    SDL_GL_UnbindTexture(texture);
}

}  // namespace engine
