/*
 * Reads the index of each atlas family into pages and pictures, and decodes a page's pixels when
 * they are asked for. Pictures point at their pages, and the map by id points at the pictures, so
 * neither may move once added. A page remembers whether it has been asked for, which keeps
 * `Prefetch` from decoding it twice until `Release` starts it afresh.
 */
#include "engine/draw/device/Atlases.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

// The lower left corner comes first, but here the second coordinate grows downwards, unlike in
// `Texture::UvOf`. On a page of 100 by 100, a picture at 10, 20 of 30 by 40 gives (0.1, 0.6) and
// (0.4, 0.2).
Rect UvsOf(const PixelRect& pixels, Vec2 pageSize) {
    auto [x, y, width, height] = pixels;
    return {Vec2(x, y + height) / pageSize, Vec2(x + width, y) / pageSize};
}

Bitmap Decode(const std::filesystem::path& file) {
    Bitmap bitmap = Bitmap::Load(file);
    Premultiply(bitmap.rgba);
    return bitmap;
}

}  // namespace

void AtlasPage::Prefetch() {
    if (!std::exchange(_wasAskedFor, true)) _prefetched = std::async(std::launch::async, Decode, _file);
}

Bitmap AtlasPage::TakePixels() {
    _wasAskedFor = true;
    // `get` empties the future, so a later call decodes the file anew. An error thrown in the
    // background comes out here.
    return _prefetched.valid() ? _prefetched.get() : Decode(_file);
}

void AtlasPage::Release() {
    // A decode that is still running is waited for, and its bitmap is then dropped.
    if (_prefetched.valid()) _prefetched.wait();
    _prefetched = {};
    _alphas = {};
    _wasAskedFor = false;
    // Ends the old owner, and with it the display's copies.
    _copiesOwner = std::make_unique<Lifetime>();
}

float AtlasPage::AlphaAt(int x, int y) {
    if (_alphas.empty()) {
        // Read apart from the display's pixels, so a hit test neither uses up a prefetch nor marks
        // the page as in use. Only each fourth byte, the alpha, is kept.
        Bitmap bitmap = Bitmap::Load(_file);
        for (std::size_t i = 3; i < bitmap.rgba.size(); i += Texture::kBytesPerPixel) _alphas.push_back(bitmap.rgba[i]);
    }
    return _alphas.at(y * ToInt(_size.x) + x) / 255.0f;
}

Atlases::Atlases() {
    for (const std::string& family : ListAssets("atlases", ".json"))
        AddFamily(ReadAssetJson("atlases/" + family + ".json"));
}

const Sprite::Data* Atlases::Find(std::string_view id) const {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

void Atlases::AddFamily(const Json& index) {
    // An index numbers its pages from 0 within its family: with 3 pages already there, its page 0
    // is the fourth.
    std::size_t firstPage = _pages.size();
    for (const Json& page : index.At("pages").AsArray())
        _pages.emplace_back(AssetFolder() / "atlases" / page.At("file").AsString(), FromJson<Vec2>(page.At("size")));

    auto pixelsOf = [](const Json& rect) {
        auto numbers = FromJson<std::vector<int>>(rect);
        return PixelRect{numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
    };
    for (const Json& picture : index.At("pictures").AsArray()) {
        const Json* silhouette = picture.Find("silhouette");
        auto border = FromJson<std::vector<float>>(picture.At("border"));
        // A deque keeps its elements in place as it grows at the end, which the stored pointers
        // rely on.
        _pictures.push_back({.name = picture.At("name").AsString(),
                             .labels = FromJson<std::vector<std::string>>(picture.At("labels")),
                             .page = &_pages.at(firstPage + picture.At("page").AsInt()),
                             .pixels = pixelsOf(picture.At("rect")),
                             .silhouette = silhouette ? pixelsOf(*silhouette) : PixelRect(),
                             .size = FromJson<Vec2>(picture.At("size")),
                             .pivot = FromJson<Vec2>(picture.At("pivot")),
                             .lowBorder = {border.at(0), border.at(1)},
                             .highBorder = {border.at(2), border.at(3)}});
        Sprite::Data& added = _pictures.back();
        added.uvs = UvsOf(added.pixels, added.page->Size());
        added.silhouetteUvs = UvsOf(added.silhouette, added.page->Size());
        added.bounds = {-added.pivot * added.size, (1.0f - added.pivot) * added.size};
        // If an id comes twice, the later picture is the one found, though both stay in
        // `Pictures`.
        _byId[picture.At("id").AsString()] = &_pictures.back();
    }
}

}  // namespace engine
