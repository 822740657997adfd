#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"

namespace engine {

/// The folder of baked assets.
const std::filesystem::path& AssetFolder();
void SetAssetFolder(std::filesystem::path folder);

/// The ids (paths without the extension) of the files below a subfolder of the assets, sorted.
std::vector<std::string> ListAssets(std::string_view subfolder, std::string_view extension);

/// Reads a JSON file of the assets. Throws `AuthoringError`, which names the file.
Json ReadAssetJson(const std::string& file);

/// Every asset of one kind that carries `label`, on the next frame; none when the label is unknown.
///
/// A kind of asset is a cheap value with `Name()`, `operator bool`, `Find(id)` and `WithLabel(label)`.
/// One that is slow to decode also has `Prefetch()`, which starts that in the background.
template <class Asset>
Task<std::vector<Asset>> LoadLabel(const Lifetime& /*owner*/, std::string label) {
    std::vector<Asset> assets = Asset::WithLabel(label);
    if constexpr (requires(Asset asset) { asset.Prefetch(); })
        for (const Asset& asset : assets) asset.Prefetch();
    co_await Frames();
    co_return assets;
}

/// The body of an asset kind's `ReadValue`: a field holds the asset's id.
template <class Asset>
Asset RequireAsset(const Json& id, const std::string& kind) {
    Asset asset = Asset::Find(id.AsString());
    if (!asset) throw JsonError("unknown " + kind + " " + id.Dump());
    return asset;
}

}  // namespace engine
