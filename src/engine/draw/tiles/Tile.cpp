/*
 * Makes tiles out of sprites, found by label or read from JSON that is written as for a sprite.
 */
#include "engine/draw/tiles/Tile.h"

namespace engine {

std::vector<Tile> Tile::WithLabel(std::string_view label) {
    std::vector<Sprite> sprites = Sprite::WithLabel(label);
    return std::vector<Tile>(sprites.begin(), sprites.end());
}

void ReadValue(const Json& json, Tile& value, const ReadContext&) {
    value = Tile(FromJson<Sprite>(json));
}

}  // namespace engine
