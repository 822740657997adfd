#pragma once

#include <SDL_render.h>

#include <map>
#include <memory>

#include "engine/draw/device/Bitmap.h"
#include "engine/draw/device/DrawList.h"

namespace engine {

using DeviceTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

/// The blending of premultiplied colours, which is the only one in use.
SDL_BlendMode PremultipliedBlending();

/// The device's copies of pages and textures, made on first use. It owns them all, so that the
/// originals know nothing of the device and either side can go first.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// Null for plain colour.
    SDL_Texture* For(const Batch::State& state);
    /// What stands for `texture` from now on, for a camera to draw into.
    SDL_Texture* TargetFor(const Texture& texture, Vec2 size);
    DeviceTexture Create(SDL_TextureAccess access, Vec2 size) const;

    /// Frees the copies whose originals are gone.
    void Sweep();
    /// The copies whose originals are still there.
    int Count() const;

private:
    struct Copy {
        Handle<const Lifetime> original;
        DeviceTexture texture{nullptr, SDL_DestroyTexture};
        Vec2 size{0.0f};
    };

    Copy& CopyOf(const Lifetime& original, PageLook look = PageLook::Colored);
    SDL_Texture* ForPage(AtlasPage& page, PageLook look);
    SDL_Texture* ForTexture(const Texture& texture);
    void AddMipmaps(SDL_Texture* texture, const Bitmap& bitmap) const;

    SDL_Renderer& _renderer;
    std::map<std::pair<const Lifetime*, PageLook>, Copy> _copies;
};

}  // namespace engine
