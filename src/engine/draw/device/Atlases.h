#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/draw/device/Bitmap.h"

namespace engine {

/// One baked page of pictures. It keeps no colours in memory once a display has taken them.
class AtlasPage {
public:
    AtlasPage(std::filesystem::path file, Vec2 size) : _file(std::move(file)), _size(size) {}

    const std::filesystem::path& File() const { return _file; }
    Vec2 Size() const { return _size; }

    /// What a display's copies of the page belong to. They go when it does.
    const Lifetime& CopiesOwner() const { return *_copiesOwner; }
    /// Whether its pixels have been asked for since the page was made or released.
    bool IsInUse() const { return _wasAskedFor; }
    /// Lets its pixels go, a display's copies too, until something draws from the page again.
    void Release();

    /// Starts decoding in the background, unless the page has been asked for before.
    void Prefetch();
    /// Premultiplied. Waits for a prefetch, or else decodes now.
    Bitmap TakePixels();
    float AlphaAt(int x, int y);

private:
    std::filesystem::path _file;
    Vec2 _size;
    bool _wasAskedFor = false;
    std::future<Bitmap> _prefetched;
    std::vector<std::uint8_t> _alphas;
    std::unique_ptr<Lifetime> _copiesOwner = std::make_unique<Lifetime>();
};

struct Sprite::Data {
    std::string name;
    std::vector<std::string> labels;
    AtlasPage* page = nullptr;
    PixelRect pixels;
    /// The same shape in white, on the same page, if it has been baked. Empty otherwise.
    PixelRect silhouette;
    Vec2 size{0.0f};
    Vec2 pivot{0.0f};
    /// The widths of the left and bottom, and of the right and top borders, in units.
    Vec2 lowBorder{0.0f};
    Vec2 highBorder{0.0f};
    /// Where `pixels` and `silhouette` lie on the page, from 0 to 1, from the lower left corner to the
    /// upper right. Worked out once, since every shape drawn from the picture needs them.
    Rect uvs;
    Rect silhouetteUvs;
    /// Its extent around the pivot, in units, which every shape drawn from it asks for.
    Rect bounds;
};

/// The index of every baked picture. Reached as a `Global`.
class Atlases {
public:
    Atlases();

    const Sprite::Data* Find(std::string_view id) const;
    /// Family by family, in source order.
    const std::deque<Sprite::Data>& Pictures() const { return _pictures; }

    /// Off until frames are shown on a screen, since nobody would take the pixels.
    bool IsPrefetching() const { return _isPrefetching; }
    void StartPrefetching() { _isPrefetching = true; }

private:
    void AddFamily(const Json& index);

    std::deque<AtlasPage> _pages;
    std::deque<Sprite::Data> _pictures;
    std::map<std::string, const Sprite::Data*, std::less<>> _byId;
    bool _isPrefetching = false;
};

}  // namespace engine
