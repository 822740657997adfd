#pragma once

#include "engine/draw/Camera.h"
#include "engine/draw/tiles/TileMap.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "garage/furniture/HomeObject.h"

/// The tile editor's tool for furniture: it puts loose pieces into cells, and picks and removes them.
class HomeObjectSpawner : public engine::Component, public IHomeObjectSpawner {
public:
    engine::Signal<HomeObject&> OnClickHomeObject;

    /// Pieces go into the cells of `spawnMap`, but only where `checkMap` has a tile. Nobody need wait for it.
    engine::Task<> Init(engine::TileMap& spawnMap, engine::TileMap& checkMap);

    /// Selects the piece under the pointer, or else makes one there with the picture of that name.
    engine::Task<> SpawnMousePosition(std::string spriteName);
    HomeObject& SpawnHomeObject(engine::Cell cell, engine::Sprite sprite);

    void RemoveSelectObject();
    void DisableSelectObject() override { _selected = nullptr; }

private:
    static constexpr float kRemovalSeconds = 0.5f;

    engine::Task<> LoadAssets();

    engine::Handle<engine::TileMap> _spawnMap;
    engine::Handle<engine::TileMap> _checkMap;
    engine::Handle<engine::Camera> _camera;
    AddressableAssetLoader<engine::Sprite> _sprites;
    AddressableAssetObjectLoader<HomeObject> _prefabs;
    engine::Task<> _loading;
    engine::Handle<HomeObject> _selected;
    engine::Subscription _pendingRemoval;
};
