/*
 * Answers questions about a picture through a pointer to its entry in the global `Atlases`. An
 * empty sprite gets neutral answers instead of an error. Calls about pixels go on to the entry's
 * page, which other pictures may share.
 */
#include "engine/draw/Sprite.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/draw/device/Atlases.h"

namespace engine {

Sprite Sprite::Find(std::string_view id) {
    return Sprite(Global<Atlases>().Find(id));
}

std::vector<Sprite> Sprite::WithLabel(std::string_view label) {
    std::vector<Sprite> sprites;
    for (const Data& picture : Global<Atlases>().Pictures())
        if (std::ranges::count(picture.labels, label) > 0) sprites.push_back(Sprite(&picture));
    return sprites;
}

const std::string& Sprite::Name() const {
    // Static because a reference to it is returned.
    static const std::string none;
    return _data ? _data->name : none;
}

Vec2 Sprite::Size() const {
    return _data ? _data->size : Vec2(0.0f);
}

Vec2 Sprite::Pivot() const {
    return _data ? _data->pivot : Vec2(0.5f);
}

Rect Sprite::Bounds() const {
    // Without a picture, the size is 0 and the pivot in the middle.
    return _data ? _data->bounds : Rect{Vec2(-0.0f), Vec2(0.0f)};
}

bool Sprite::HasBorder() const {
    return _data && _data->lowBorder + _data->highBorder != Vec2(0.0f);
}

float Sprite::AlphaAt(Vec2 uv) const {
    if (!_data) return 0.0f;
    const PixelRect& pixels = _data->pixels;
    // A `uv.x` of 1 on a picture 10 pixels wide gives 10, one too far, and is clamped to 9. Rows
    // count from the top, so `uv.y` is turned over: 1 gives row 0.
    return _data->page->AlphaAt(pixels.x + std::clamp(ToInt(uv.x * pixels.width), 0, pixels.width - 1),
                                pixels.y + std::clamp(ToInt((1.0f - uv.y) * pixels.height), 0, pixels.height - 1));
}

void Sprite::Prefetch() const {
    if (_data && Global<Atlases>().IsPrefetching()) _data->page->Prefetch();
}

void Sprite::Release() const {
    // This lets go of the whole page, so other pictures on it must be decoded again too.
    if (_data) _data->page->Release();
}

void ReadValue(const Json& json, Sprite& value, const ReadContext&) {
    value = RequireAsset<Sprite>(json, "picture");
    value.Prefetch();
}

}  // namespace engine
