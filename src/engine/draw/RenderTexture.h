#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"
#include "engine/draw/Texture.h"

namespace engine {

/// What a camera can draw into in place of the screen, described in `assets/targets/<id>.json`.
/// Cheap to pass around.
class RenderTexture {
public:
    struct Data;

    RenderTexture() = default;

    /// Empty when there is none.
    static RenderTexture Find(std::string_view id);
    static std::vector<RenderTexture> WithLabel(std::string_view label);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const RenderTexture&) const = default;

    const std::string& Name() const;
    /// The pixels that its camera counts in. They are taken to be canvas units, so on a larger
    /// display the picture really has more.
    Vec2 Size() const { return GetTexture().Size(); }
    /// To draw the picture with. Its camera only does any work in frames in which this is drawn.
    const Texture& GetTexture() const;

private:
    explicit RenderTexture(const Data* data) : _data(data) {}

    const Data& Required() const;

    const Data* _data = nullptr;
};

void ReadValue(const Json& json, RenderTexture& value, const ReadContext& context);

}  // namespace engine
