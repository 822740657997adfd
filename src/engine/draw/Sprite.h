#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace engine {

/// One baked picture. Cheap to pass around; its pixels are only loaded when they are needed.
class Sprite {
public:
    struct Data;

    Sprite() = default;

    /// By id, such as "ui/panel". Empty when there is none.
    static Sprite Find(std::string_view id);
    static std::vector<Sprite> WithLabel(std::string_view label);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The name under its labels.
    const std::string& Name() const;
    /// In units.
    Vec2 Size() const;
    /// As a fraction of the size, from the lower left.
    Vec2 Pivot() const;
    /// Its extent around the pivot, in units.
    Rect Bounds() const;
    /// Whether it has edges that keep their size when it is sliced.
    bool HasBorder() const;
    /// How opaque it is, from 0 to 1, at a fraction of its size from the lower left. For hit tests;
    /// the first call on a sprite is slow, as it decodes the pixels.
    float AlphaAt(Vec2 uv) const;

    /// Starts decoding its pixels in the background, when there is a screen to draw on.
    void Prefetch() const;
    /// Lets go of its page's pixels, a display's copy too, until something draws from the page again.
    /// For the large pictures that one scene alone shows, as it ends.
    void Release() const;

    const Data* GetData() const { return _data; }

private:
    explicit Sprite(const Data* data) : _data(data) {}

    const Data* _data = nullptr;
};

void ReadValue(const Json& json, Sprite& value, const ReadContext& context);

}  // namespace engine
