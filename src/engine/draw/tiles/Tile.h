#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

namespace engine {

/// What a cell of a tile map can hold. Every picture can serve as a tile, under its own id, name
/// and labels.
class Tile {
public:
    Tile() = default;
    explicit Tile(Sprite sprite) : _sprite(sprite) {}

    /// Empty when there is none.
    static Tile Find(std::string_view id) { return Tile(Sprite::Find(id)); }
    static std::vector<Tile> WithLabel(std::string_view label);

    explicit operator bool() const { return static_cast<bool>(_sprite); }
    bool operator==(const Tile&) const = default;

    const std::string& Name() const { return _sprite.Name(); }
    Sprite GetSprite() const { return _sprite; }
    void Prefetch() const { _sprite.Prefetch(); }

private:
    Sprite _sprite;
};

void ReadValue(const Json& json, Tile& value, const ReadContext& context);

}  // namespace engine
