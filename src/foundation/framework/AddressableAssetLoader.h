#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"
#include "engine/assets/Assets.h"

/// What the two loaders share: assets by name, and the load that brings them.
template <class Asset>
class LoadedAssets : public engine::Lifetime {
public:
    /// Answers at once. A name that is not there, or not yet, is logged and gives an empty asset.
    Asset GetAsset(const std::string& assetName) const {
        if (const Asset* asset = _assets.Find(assetName)) return *asset;
        engine::Log("Asset not loaded : {}", assetName);
        return {};
    }

    /// The latest load, which can be awaited again.
    const engine::Task<>& AssetLoadHandler() const { return _assetsLoadHandle; }

protected:
    std::vector<Asset> Loaded() const {
        std::vector<Asset> assets;
        for (const auto& [name, asset] : _assets) assets.push_back(asset);
        return assets;
    }

    engine::OrderedMap<std::string, Asset> _assets;
    engine::Task<> _assetsLoadHandle;
};

/// Loads the sprites, sounds, templates or other assets of a label and hands them out by name.
/// Loading a second label adds to the first, and of two equal names the later wins.
template <class Asset>
class AddressableAssetLoader : public LoadedAssets<Asset> {
public:
    engine::Signal<> OnSuccessLoadAsset;
    /// Nothing carries the label. The task ends all the same.
    engine::Signal<> OnFailedLoadAsset;

    engine::Task<> LoadAssets(const std::string& label) { return this->_assetsLoadHandle = Load(label); }
    std::vector<Asset> GetValues() const { return this->Loaded(); }

private:
    engine::Task<> Load(std::string label) {
        const std::vector<Asset> assets = co_await engine::LoadLabel<Asset>(*this, label);
        for (const Asset& asset : assets) this->_assets[asset.Name()] = asset;
        (assets.empty() ? OnFailedLoadAsset : OnSuccessLoadAsset).Raise();
    }
};

/// Loads the templates of a label whose root carries a `T`, and hands them out by name.
template <class T>
class AddressableAssetObjectLoader : public LoadedAssets<engine::Template> {
public:
    engine::Task<> LoadAssetsGameObject(const std::string& label) { return _assetsLoadHandle = Load(label); }

    /// Waits for a load that is still running.
    engine::Task<std::vector<engine::Template>> GetValues() const {
        co_await _assetsLoadHandle;
        co_return Loaded();
    }

private:
    engine::Task<> Load(std::string label) {
        const std::vector<engine::Template> templates = co_await engine::LoadLabel<engine::Template>(*this, label);
        for (const engine::Template& each : templates)
            if (each.Has<T>()) _assets[each.Name()] = each;
    }
};
