/*
 * Loading and saving both go through a temporary surface laid over the bitmap's own bytes, which
 * leaves format conversion to SDL.
 */
#include "engine/draw/device/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Error.h"

namespace engine {

Bitmap Bitmap::Blank(int width, int height) {
    // Starting from size_t keeps the product out of int, which 30000 by 30000 pixels of 4 bytes
    // would overflow.
    return {width, height, std::vector<std::uint8_t>(std::size_t{1} * width * height * Texture::kBytesPerPixel)};
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    // Left to itself the library would start up in several threads at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);

    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!surface) throw Error(fmt::format("{} cannot be read: {}", file.string(), SDL_GetError()));
    return Copy(*surface);
}

Bitmap Bitmap::Copy(SDL_Surface& surface) {
    Bitmap bitmap = Blank(surface.w, surface.h);
    // With blending, red 255 at alpha 128 would reach the zeroed bitmap as about 128.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, bitmap.AsSurface({0, 0, bitmap.width, bitmap.height}).get(), nullptr);
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) {
    if (IMG_SavePNG(AsSurface({0, 0, width, height}).get(), file.c_str()) != 0)
        throw Error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}

Bitmap::Surface Bitmap::AsSurface(const PixelRect& part) {
    auto* first = const_cast<std::uint8_t*>(Pixel(part.x, part.y));
    // The pitch is the whole bitmap's, so a narrower part skips its neighbours. Freeing the
    // surface leaves the pixels, which must outlive it.
    return {SDL_CreateRGBSurfaceWithFormatFrom(first, part.width, part.height, 32, RowBytes(), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace engine
