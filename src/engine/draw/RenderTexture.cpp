/*
 * Builds one table of render textures from the JSON files under `targets` and hands out handles
 * that point into it. `Find` and `WithLabel` search that table, and the accessors go through
 * `Required`, which turns the use of an empty handle into an error.
 */
#include "engine/draw/RenderTexture.h"

#include <algorithm>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Global.h"

namespace engine {

struct RenderTexture::Data {
    Data(std::string name, std::vector<std::string> labels, Vec2 size)
        : name(std::move(name)), labels(std::move(labels)), texture(ToInt(size.x), ToInt(size.y)) {}

    std::string name;
    std::vector<std::string> labels;
    Texture texture;
};

namespace {

struct RenderTextures {
    RenderTextures() {
        for (const std::string& id : ListAssets("targets", ".json")) {
            std::string file = "targets/" + id + ".json";
            try {
                Add(id, ReadAssetJson(file));
            } catch (const JsonError& error) {
                // Errors in the JSON do not say which file they came from, so its path is put in
                // front here.
                throw AuthoringError(file + ": " + error.what());
            }
        }
    }

    void Add(const std::string& id, const Json& json) {
        auto size = FromJson<Vec2>(json.At("size"));
        // Checked before the entry exists, as its texture is made in whole pixels: a side of 1
        // passes, one of 0.5 is refused.
        if (size.x < 1.0f || size.y < 1.0f) throw JsonError("the size must be positive");
        std::vector<std::string> labels;
        FieldReader(json, {}).Field("labels", labels);
        // The name is the last part of the id, so "menu/map" is called "map". The entry is built
        // inside the map.
        byId.try_emplace(id, std::filesystem::path(id).filename(), labels, size);
    }

    // A map never moves its entries, so the pointers in the handles hold as later ones are added.
    // `std::less<>` lets a `string_view` be looked up without making a string.
    std::map<std::string, RenderTexture::Data, std::less<>> byId;
};

}  // namespace

RenderTexture RenderTexture::Find(std::string_view id) {
    const auto& byId = Global<RenderTextures>().byId;
    auto found = byId.find(id);
    return RenderTexture(found == byId.end() ? nullptr : &found->second);
}

std::vector<RenderTexture> RenderTexture::WithLabel(std::string_view label) {
    std::vector<RenderTexture> textures;
    for (const auto& [id, data] : Global<RenderTextures>().byId)
        if (std::ranges::count(data.labels, label) > 0) textures.push_back(RenderTexture(&data));
    return textures;
}

const std::string& RenderTexture::Name() const {
    return Required().name;
}

const Texture& RenderTexture::GetTexture() const {
    return Required().texture;
}

const RenderTexture::Data& RenderTexture::Required() const {
    if (!_data) throw Error("an empty render texture was used");
    return *_data;
}

void ReadValue(const Json& json, RenderTexture& value, const ReadContext&) {
    value = RequireAsset<RenderTexture>(json, "render texture");
}

}  // namespace engine
